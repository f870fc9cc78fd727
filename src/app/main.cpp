#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include "app/app_scene.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("zyv");
    QQmlApplicationEngine engine;
    if (!zyv::load_main_scene(engine)) return 1;
    return QGuiApplication::exec();
}
