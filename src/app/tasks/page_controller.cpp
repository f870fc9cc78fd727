// Gives the page controllers' header a source of its own so it is moc'ed once.
#include "app/tasks/page_controller.h"
