/*
 * Builds one set of starting books per test program and gives each test its own copy, opened
 * through the shared connection vx::sqlca. Going back to a set of books means closing that
 * connection, clearing the folder, copying the file and connecting again, in that order.
 */
#include "desk_books.h"

#include "app/common/password.h"
#include "database/create_database.h"
#include "runtime/sql/transaction.h"

#include <QDir>
#include <QFile>

using namespace std::chrono;

namespace robustness {

void make_books(const QString& path)
{
    // Called before the local variable books is declared, because that name then hides the
    // namespace.
    ASSERT_TRUE(books::create_database(path, *desk::hash_password("135246")));
    vx::transaction books;
    ASSERT_TRUE(books.connect_to_file(path));
    for (const char* sql : {
             "insert into 收费项目 values ('XCG', '血常规', '次', 12.5), ('GGN', '肝功能', '项', 35.3), "
             "('XDT', "
             "'心电图', '次', 20)",
             "insert into 发票使用情况 (领票时间, 起始编号, 截止编号, 状态) values ('2026-10-01 08:00:00', "
             "'00000001', '00000100', '新票'), ('2026-10-01 08:01:00', '00000101', '09999999', '新票')",
         })
        ASSERT_TRUE(books.execute(sql).ok()) << books.error_text().toStdString();
    ASSERT_TRUE(books.commit());
}

const QString& desk_books::bare_books()
{
    // Static, so the folder outlives every test that copies from it and is removed when the
    // program ends.
    static QTemporaryDir holder;
    static const QString path = [] {
        const QString made = holder.filePath("database.db");
        make_books(made);
        return made;
    }();
    return path;
}

desk_books::desk_books()
    : database(folder.filePath("database.db")), clock(local_days{year{2027} / January / 5} + hours{9}),
      desk(vx::sqlca)
{
    start_from(bare_books());
}

void desk_books::start_from(const QString& books)
{
    // The file must not be open while it is deleted and replaced.
    vx::sqlca.disconnect();
    QDir working(folder.path());
    for (const QString& backup : working.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ASSERT_TRUE(QDir(working.filePath(backup)).removeRecursively());
    // A journal left by the books before would be taken for one of these books.
    QFile::remove(database + "-journal");
    // QFile::copy refuses to overwrite an existing file, so the old one has to go first.
    QFile::remove(database);
    ASSERT_TRUE(QFile::copy(books, database));
    ASSERT_TRUE(vx::sqlca.connect_to_file(database));
}

} // namespace robustness
