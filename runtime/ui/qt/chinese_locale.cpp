#include "runtime/ui/qt/chinese_locale.h"

#include "runtime/ui/application.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <optional>

namespace vx::qt {

namespace {

constexpr const char* locale_variable = "LC_ALL";

/// What the variable held before: nothing while it is untouched, else its value, if it had one.
std::optional<std::optional<QByteArray>> saved;

/// The file dialog's kinds, which the toolkit's Chinese translations do not have.
class file_kinds final : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*count*/) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        const QByteArrayView text(source);
        if (text == "Folder" || text == "File Folder")
            return QStringLiteral("文件夹");
        if (text == "File")
            return QStringLiteral("文件");
        if (text == "%1 File")
            return QStringLiteral("%1 文件");
        if (text == "Drive")
            return QStringLiteral("驱动器");
        if (text == "Shortcut" || text == "Alias")
            return QStringLiteral("快捷方式");
        return {};
    }
};

} // namespace

void restore_environment()
{
    if (!saved)
        return;
    if (*saved)
        qputenv(locale_variable, **saved);
    else
        qunsetenv(locale_variable);
    saved.reset();
    // The toolkit has set the C library's locale from the environment as it started: the system's
    // own again, so that window titles and typed text keep the system's encoding.
    std::setlocale(LC_ALL, "");
}

void install_chinese_texts()
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    static QTranslator* toolkit = nullptr;
    if (toolkit)
        return;
    toolkit = new QTranslator(qApp);
    if (toolkit->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
    QCoreApplication::installTranslator(new file_kinds(qApp));
}

} // namespace vx::qt

namespace vx {

void read_system_locale_as_chinese()
{
    if (!qt::saved)
        qt::saved = qEnvironmentVariableIsSet(qt::locale_variable)
                        ? std::optional(qgetenv(qt::locale_variable))
                        : std::nullopt;
    qputenv(qt::locale_variable, "zh_CN.UTF-8");
}

} // namespace vx
