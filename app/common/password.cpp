/*
 * Hashes and checks passwords with libsodium, whose result string carries its own salt and cost
 * settings, so that string alone is enough to verify against.
 */
#include "app/common/password.h"

#include <sodium.h>

#include <stdexcept>

namespace desk {

namespace {

void start_sodium()
{
    // Runs once, even with several threads; sodium_init answers 1 if already started, which also
    // counts as success.
    static const bool started = sodium_init() >= 0;
    if (!started)
        throw std::runtime_error("the password library could not start");
}

} // namespace

std::optional<QString> hash_password(const QString& typed)
{
    start_sodium();
    const QByteArray bytes = typed.toUtf8();
    char stored[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(stored, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return QString::fromLatin1(stored);
}

bool password_matches(const QString& stored, const QString& typed)
{
    // Text that is no hash matches nothing, not even itself.
    if (!is_password_hash(stored))
        return false;
    start_sodium();
    const QByteArray hash = stored.toLatin1();
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

bool is_password_hash(const QString& stored)
{
    // Strictly less, because crypto_pwhash_STRBYTES includes the terminating zero.
    return stored.startsWith("$argon2id$") && stored.size() < crypto_pwhash_STRBYTES;
}

} // namespace desk
