// make_seeds BIN_FOLDER SEED_FOLDER: the harnesses' first inputs, made from the files the build
// put in BIN_FOLDER and laid out as each harness reads its input (see the harnesses).
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/file.h"

namespace {

// Creates the parent folders first and then writes atomically. Either failure prints the path on
// stderr and returns false, and main's chain of && then writes no further seeds.
bool Write(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (!ec && plat::WriteFileAtomically(path.string(), bytes)) return true;
    std::fprintf(stderr, "make_seeds: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

// Exit codes: 2 for wrong arguments, 1 for an unreadable input or an unwritten seed, 0 when every
// seed is written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_seeds BIN_FOLDER SEED_FOLDER\n");
        return 2;
    }
    const std::string bin = std::string(argv[1]) + "/";
    const std::filesystem::path out = argv[2];
    std::string db, key, text, ini, registry;
    // Each shipped file is read into its own string, and the first unreadable one ends the run
    // before any seed exists.
    for (auto [name, bytes] : {std::pair{"verb.db", &db},
                               {"trans.key", &key},
                               {"trans.txt", &text},
                               {"lexano.ini", &ini},
                               {"platcom.reg", &registry}}) {
        if (!plat::ReadWholeFile(bin + name, bytes)) {
            std::fprintf(stderr, "make_seeds: cannot read %s%s\n", bin.c_str(), name);
            return 1;
        }
    }
    // The leading byte is the verbdb harness's flag: 0 offers the database as shipped, and 1 sets
    // bit 1 so the harness reseals it.
    bool ok = Write(out / "verbdb/shipped", std::string(1, '\0') + db) &&
              Write(out / "verbdb/resealed", std::string(1, '\1') + db);
    // The key length goes in two bytes, low byte first, as the translation harness reads it; a
    // 300-byte key gives 0x2C then 0x01.
    const std::string keyLength{static_cast<char>(key.size() & 0xFF),
                                static_cast<char>((key.size() >> 8) & 0xFF)};
    ok = ok && Write(out / "translation/shipped", std::string(1, '\0') + keyLength + key + text);
    ok = ok && Write(out / "options/lexano.ini", ini) &&
         Write(out / "registry/platcom.reg", registry);
    // Each member in turn with language 1, tense 0, person 0 and a Spanish verb.
    for (int member = 0; ok && member < 80; ++member)
        ok = Write(out / "members" / std::to_string(member),
                   std::string(1, static_cast<char>(member)) + "\2\2\1\1\1" + "hablar");
    // Each leading byte b goes through Input::Number, which gives b % (range + 2) - 1. The
    // infinitive harness uses 120, so bytes 2, 21, 23 and 11 become languages 1, 20, 22 and 10.
    // The members harness uses 130, so "\2" gives 1 and "\1" gives 0.
    for (auto [lang, form] : {std::pair{2, "hablamos"}, {21, "walked"}, {23, "ging"}, {11, "olen"}})
        ok = ok && Write(out / "infinitive" / form, static_cast<char>(lang) + std::string(form));
    return ok ? 0 : 1;
}
