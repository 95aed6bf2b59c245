#include "printing/qor_printdw.h"

const control_defaults printdw_defaults{.size = {1600, 700}, .border = vx::border_style::lowered};

qor_printdw::qor_printdw(vx::control_host& host, QString name, qor_printpanel_stat& stat)
    : qor_control(host, std::move(name)), stat_(stat)
{
}

void qor_printdw::currentpage()
{
    const QString first_row = describe(u"datawindow.firstrowonpage");
    const QString page = describe(QStringLiteral("evaluate('PAGE()',%1)").arg(first_row));
    stat_.dangqianye.set_text(QStringLiteral("当前页:") + page);
}

void qor_printdw::retrieveend(int rowcount)
{
    qor_control::retrieveend(rowcount);
    stat_.xinxi.set_text(document_name());
    currentpage();
    stat_.yeshu.set_text(QStringLiteral("总页数:") + describe(u"evaluate('PAGECOUNT()',0)"));
}

void qor_printdw::scrollvertical(int scrollpos)
{
    qor_control::scrollvertical(scrollpos);
    currentpage();
}

void qor_printdw::printstart(int pagesmax)
{
    qor_control::printstart(pagesmax);
    stat_.xinxi.set_text(QStringLiteral("正在打印……[%1]").arg(document_name()));
}

void qor_printdw::printend(int pagesprinted)
{
    qor_control::printend(pagesprinted);
    stat_.xinxi.set_text(QStringLiteral("打印完毕!"));
}

QString qor_printdw::document_name() const
{
    return describe(u"datawindow.print.documentname");
}
