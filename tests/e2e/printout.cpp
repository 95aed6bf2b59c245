/*
 * Reads PDFs through the command-line tools pdftotext and pdfinfo, run in the test's own
 * environment, and answers with an empty text or 0 pages where they give nothing usable.
 */
#include "tests/e2e/printout.h"

#include "tests/e2e/child_process.h"

namespace vx::e2e {

QString pdf_text(const QString& file)
{
    const tool_result text =
        run_tool("pdftotext", {"-layout", file, "-"}, QProcessEnvironment::systemEnvironment());
    return text.finished && text.exit_code == 0 ? text.output : QString();
}

int pdf_pages(const QString& file)
{
    const tool_result info = run_tool("pdfinfo", {file}, QProcessEnvironment::systemEnvironment());
    // Of a line such as "Pages:    3", mid(6) cuts the six characters of the label and leaves 3.
    for (const QString& line : info.output.split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return 0;
}

} // namespace vx::e2e
