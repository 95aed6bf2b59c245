#include "runtime/ui/application.h"

#include "runtime/paint/picture_library.h"
#include "runtime/ui/qt/chinese_locale.h"
#include "runtime/ui/qt/key_watch.h"
#include "runtime/ui/qt/look.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>

namespace vx {

namespace {

/// Fusion, with the mask a cashier knows for passwords: one "*" for each character typed.
class desk_style : public QProxyStyle {
public:
    desk_style() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

void prepare_toolkit()
{
    // The desk's screens are laid out for 宋体: every font goes through qt::to_qfont, which shows it
    // in a face of the same widths where it is not installed.
    QApplication::setStyle(new desk_style);
    QApplication::setPalette(qt::desk_palette());
    QApplication::setFont(qt::to_qfont(font{.points = 9}));
    // Every window of the desk shows the program's own icon in its title bar.
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(load_picture(u"AppIcon!"))));

    qt::restore_environment();
    qt::install_chinese_texts();
    qt::install_key_watch();
}

} // namespace vx
