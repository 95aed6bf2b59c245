#include "runtime/ui/application.h"

#include "runtime/ui/qt/key_watch.h"
#include "runtime/ui/qt/look.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

namespace vx {

void prepare_toolkit()
{
    // The desk's screens are laid out for 宋体; where it is not installed, a face of the same widths.
    for (const char* face : {"宋体", "SimSun", "新宋体", "NSimSun"}) {
        QFont::insertSubstitutions(face, {"WenQuanYi Zen Hei Mono", "WenQuanYi Zen Hei"});
    }
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(qt::desk_palette());
    QApplication::setFont(qt::to_qfont(font{.points = 9}));

    static QTranslator* chinese = nullptr;
    if (!chinese) {
        chinese = new QTranslator(qApp);
        if (chinese->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(chinese);
    }
    qt::install_key_watch();
}

} // namespace vx
