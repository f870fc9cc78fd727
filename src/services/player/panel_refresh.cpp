#include "services/player/panel_refresh.h"
