#include "foundation/storage/IntegrityTag.h"

#include <glib.h>

#include <memory>

#include "foundation/storage/IntegritySalts.h"
#include "foundation/storage/PlayerPrefs.h"

namespace vantrel::IntegrityTag {
namespace {

using Brenth::PlayerPrefs;

constexpr std::string_view JOINT = "|";

int SaltCount() {
    return static_cast<int>(IntegritySalts::instance().SECRET_KEYS.size());
}

std::string Digest(std::string_view typeWord, int saltIndex, std::string_view text) {
    static const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> md5(g_checksum_new(G_CHECKSUM_MD5),
                                                                            g_checksum_free);
    const IntegritySalts& salts = IntegritySalts::instance();
    const std::string_view baseSalt = salts.BASE_KEY;
    const std::string_view salt = salts.SECRET_KEYS.at(saltIndex);

    g_checksum_reset(md5.get());
    for (const std::string_view part : {typeWord, JOINT, baseSalt, JOINT, salt, JOINT, text}) {
        g_checksum_update(md5.get(), reinterpret_cast<const guchar*>(part.data()), static_cast<gssize>(part.size()));
    }
    return g_checksum_get_string(md5.get());
}

}  // namespace

void Write(const std::string& key, std::string_view typeWord, std::string_view text) {
    static int secretKeyIndex = 0;
    PlayerPrefs::SetString(key + "_A", Digest(typeWord, secretKeyIndex, text));
    PlayerPrefs::SetInt(key + "_B", secretKeyIndex);
    secretKeyIndex = (secretKeyIndex + 1) % SaltCount();
}

bool Check(const std::string& key, std::string_view typeWord, std::string_view text) {
    const auto stored = PlayerPrefs::GetString(key + "_A");
    const int saltIndex = PlayerPrefs::GetInt(key + "_B");
    return stored && saltIndex >= 0 && saltIndex < SaltCount() && *stored == Digest(typeWord, saltIndex, text);
}

void Delete(const std::string& key) {
    PlayerPrefs::DeleteKey(key + "_A");
    PlayerPrefs::DeleteKey(key + "_B");
}

}  // namespace vantrel::IntegrityTag
