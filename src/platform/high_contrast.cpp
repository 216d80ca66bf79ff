/*
 * Compares lightness, which runs from 0 to 255, so either colour may be the black one.
 */
#include "platform/high_contrast.h"

#include <QGuiApplication>
#include <QPalette>

bool IsHighContrast() {
    const QPalette palette = QGuiApplication::palette();
    return qAbs(palette.color(QPalette::Window).lightness() - palette.color(QPalette::WindowText).lightness()) == 255;
}
