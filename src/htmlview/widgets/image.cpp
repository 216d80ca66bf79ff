// The "img" element.
#include "htmlview/page.h"
#include "htmlview/widgets/factory.h"

#include <QLabel>

namespace {

// Loads the picture once, when the widget is made, and shows the "alt" text if the data cannot be
// decoded.
class CImage : public CPresenterOf<QLabel> {
public:
    CImage(CNode& node, QWidget* parent) : CPresenterOf(node, parent) {
        const QByteArray bytes = node.Page->Host.Load(Resolve(node.Page->Base(), node.Attribute(u"src")));
        const QImage image = QImage::fromData(bytes);
        // Otherwise QLabel could take an "alt" text that looks like markup for rich text.
        Control()->setTextFormat(Qt::PlainText);
        Control()->setAccessibleName(node.Attribute(u"alt"));
        // Scaling fills the label without regard to proportions, so it is used only if the style
        // sets both sides; otherwise the picture keeps its own size.
        Control()->setScaledContents(!Style().Width.Size.IsAuto() && !Style().Height.Size.IsAuto());
        if (image.isNull())
            Control()->setText(node.Attribute(u"alt"));
        else
            Control()->setPixmap(QPixmap::fromImage(image));
    }
};

} // namespace

std::unique_ptr<CPresenter> MakeImage(CNode& node, QWidget* parent) {
    return Make<CImage>(node, parent);
}
