// Pages: any markup and style must load or be refused, and the widgets built for it must survive being shown.
#include "fuzz/fuzz_input.h"
#include "htmlview/html_view.h"

#include <QApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartQt<QApplication>();
    CHtmlView view;
    // No base: nothing beyond the markup itself is loaded.
    if (view.LoadHtml(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)))) {
        view.resize(640, 480);
        view.grab();
    }
    return 0;
}
