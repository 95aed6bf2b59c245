/*
 * Wraps finished workbook bytes in an OLE2 container with libgsf, entirely in memory. Data passes
 * from the child stream through the container into a memory sink, and each layer is closed before
 * the one beneath it is read. Either the sink's bytes or a reason comes back.
 */
#include "runtime/data/xls_compound_document.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>

#include <memory>

namespace vx {

namespace {

// GObjects are reference-counted, so this gives up one reference instead of deleting the object.
struct unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using owned = std::unique_ptr<T, unref>;

QString failure(GsfOutput* output)
{
    const GError* error = gsf_output_error(output);
    return QStringLiteral("无法生成电子表格文件: %1")
        .arg(error ? QString::fromUtf8(error->message) : QStringLiteral("未知错误"));
}

} // namespace

xls_document compound_document(const QByteArray& workbook)
{
    // Declared outside the block so that it outlives the container and stream that write to it.
    const owned<GsfOutput> sink{gsf_output_memory_new()};
    {
        const owned<GsfOutfile> container{gsf_outfile_msole_new(sink.get())};
        const owned<GsfOutput> stream{gsf_outfile_new_child(container.get(), "Workbook", FALSE)};
        // A failed write skips the close, so the error is then read from the stream that failed.
        const bool written = gsf_output_write(stream.get(), static_cast<std::size_t>(workbook.size()),
                                              reinterpret_cast<const guint8*>(workbook.constData())) &&
                             gsf_output_close(stream.get());
        if (!written)
            return {{}, failure(stream.get())};
        // Closing the container closes the memory that it was written to.
        if (!gsf_output_close(GSF_OUTPUT(container.get())))
            return {{}, failure(GSF_OUTPUT(container.get()))};
    }
    const auto* bytes =
        reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get())));
    // Copies the bytes, because the sink's buffer goes away with the sink on return.
    return {QByteArray(bytes, static_cast<qsizetype>(gsf_output_size(sink.get()))), {}};
}

} // namespace vx
