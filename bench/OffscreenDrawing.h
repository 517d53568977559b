#pragma once

#include "render/QtSurface.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtGlobal>

// The Qt figures need a GUI application (a widget one for widgets), offscreen, for the time of one
// benchmark.
template <typename Application>
struct OffscreenApplication {
    int argc = 1;
    char name[14] = "zandrel_bench";
    char* argv[2] = {name, nullptr};
    bool platformChosen = qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app{argc, argv};
};
using OffscreenGuiApplication = OffscreenApplication<QGuiApplication>;

// The visible part of the view as a window paint draws it: into the window's image, which
// outlives the paints as a window's backing store does, translated by the scroll position.
struct ScreenImage {
    ScreenImage(QImage& io_image, int i_scrollY) : painter(&io_image) { painter.translate(0, -i_scrollY); }
    QPainter painter;
    gfx::QtSurface surface{painter};
};
