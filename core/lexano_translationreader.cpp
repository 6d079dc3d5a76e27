#include "core/lexano_translationreader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/translation_format.h"
#include "platform/file.h"

// trans.key: a 16-bit key width W, then records of W + 8 bytes (record 0 is the header):
//   key length (1 byte), key (W + 1 bytes: two bytes of source language, high byte first,
//   then the verb), target language (16-bit), offset into trans.txt (32-bit), little-endian.
// trans.txt: at each offset one length byte and that many characters.
// The header record of trans.key names the size and checksum of its trans.txt
// (core/translation_format.h); a pair that does not match answers "".
//
// Both files come from outside: every width, length and offset read from them is checked,
// and a file that does not hold together answers "" rather than being read past its end.

namespace lexano_translationreader {

namespace {

constexpr const char* kKeyFile = "trans.key";
constexpr const char* kTextFile = "trans.txt";
// One text of trans.txt: its length byte and at most 254 characters.
constexpr std::size_t kTextBufferSize = 255;

int16_t Int16At(const uint8_t* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

int32_t Int32At(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 |
                                static_cast<uint32_t>(p[3]) << 24);
}

// Opens a file of the translation pair. False when it is not there (any more); a file that
// is there but cannot be opened is a failure of the request.
bool OpenDataFile(const std::string& path, plat::ReadOnlyFile& file) {
    if (file.Open(path)) return true;
    if (plat::FileExists(path)) throw lexano::DataError("cannot open " + path);
    return false;
}

[[noreturn]] void ReadFailed(const std::string& path) {
    throw lexano::DataError("cannot read " + path);
}

// The records of an open trans.key, read one at a time into one buffer.
class KeyIndex {
public:
    KeyIndex(const plat::ReadOnlyFile& file, std::string path)
        : file_(file), path_(std::move(path)) {}

    // Reads the header; false when the width cannot be right or no record follows the header.
    bool Init() {
        const int64_t size = file_.Size();
        if (size < 0) ReadFailed(path_);
        uint8_t head[format::kPairBytes];
        const int64_t got = file_.ReadAt(0, head, sizeof head);
        if (got < 0) ReadFailed(path_);
        if (got < static_cast<int64_t>(sizeof head)) return false;
        width_ = Int16At(head);
        // A header too short for the pair check cannot vouch for its texts.
        if (width_ + 8 < static_cast<int>(format::kPairBytes)) return false;
        textSize_ = format::GetUint32(head + format::kTextSizeOffset);
        textChecksum_ = format::GetUint32(head + format::kTextChecksumOffset);
        const int64_t recordSize = static_cast<int64_t>(width_) + 8;
        count_ = size / recordSize;  // record 0 included
        if (count_ < 2) return false;
        record_.resize(static_cast<std::size_t>(recordSize));
        return true;
    }

    int64_t Count() const { return count_; }
    int Width() const { return width_; }
    uint32_t TextSize() const { return textSize_; }
    uint32_t TextChecksum() const { return textChecksum_; }

    // Reads record n (1 .. Count() - 1); false when it is malformed or cut short.
    bool Read(int64_t n) {
        const int64_t got =
            file_.ReadAt(n * static_cast<int64_t>(record_.size()), record_.data(), record_.size());
        if (got < 0) ReadFailed(path_);
        if (got != static_cast<int64_t>(record_.size())) return false;
        return record_[0] <= width_ + 1;
    }

    std::string_view Key() const {
        return {reinterpret_cast<const char*>(record_.data() + 1), record_[0]};
    }
    int Target() const { return Int16At(record_.data() + width_ + 2); }
    int32_t Offset() const { return Int32At(record_.data() + width_ + 4); }

private:
    const plat::ReadOnlyFile& file_;
    std::string path_;
    int width_ = 0;
    int64_t count_ = 0;
    uint32_t textSize_ = 0;
    uint32_t textChecksum_ = 0;
    std::vector<uint8_t> record_;
};

enum class TextResult { Ok, Malformed };

// The last pair whose checksum was computed and found right, by the identity of both files,
// so that a request reads trans.txt whole only when one of the two files changed.
struct CheckedPair {
    std::mutex lock;
    bool valid = false;
    plat::FileStamp key, text;
};

CheckedPair& LastCheckedPair() {
    static CheckedPair* pair = new CheckedPair;  // never destroyed: used until process exit
    return *pair;
}

// True when the open trans.txt is the one the index's header names: its size, then (unless
// this very pair was checked before) its checksum.
bool PairMatches(const plat::ReadOnlyFile& keyFile, const KeyIndex& index,
                 const plat::ReadOnlyFile& textFile, const std::string& textPath) {
    plat::FileStamp keyStamp, textStamp;
    if (!keyFile.Stamp(&keyStamp) || !textFile.Stamp(&textStamp)) ReadFailed(textPath);
    if (textStamp.size != static_cast<int64_t>(index.TextSize())) return false;
    CheckedPair& checked = LastCheckedPair();
    {
        std::lock_guard<std::mutex> hold(checked.lock);
        if (checked.valid && checked.key == keyStamp && checked.text == textStamp) return true;
    }
    std::array<uint8_t, 16384> buffer;
    uint32_t crc = 0;
    int64_t at = 0;
    while (at < textStamp.size) {
        const int64_t got = textFile.ReadAt(at, buffer.data(), buffer.size());
        if (got < 0) ReadFailed(textPath);
        if (got == 0) return false;  // shorter than it was a moment ago
        crc = plat::Crc32(buffer.data(), static_cast<std::size_t>(got), crc);
        at += got;
    }
    if (at != textStamp.size || crc != index.TextChecksum()) return false;
    std::lock_guard<std::mutex> hold(checked.lock);
    checked.valid = true;
    checked.key = keyStamp;
    checked.text = textStamp;
    return true;
}

// Appends the text at offset of trans.txt, cut back to its last "/", to out.
TextResult ReadText(const plat::ReadOnlyFile& file, const std::string& path, int32_t offset,
                    std::string& out) {
    const int64_t size = file.Size();
    if (size < 0) ReadFailed(path);
    if (offset < 0 || offset >= size) return TextResult::Malformed;
    std::array<uint8_t, kTextBufferSize> buffer;
    const int64_t got = file.ReadAt(offset, buffer.data(), buffer.size());
    if (got < 0) ReadFailed(path);
    if (got < 1 || buffer[0] > got - 1) return TextResult::Malformed;
    std::string_view text(reinterpret_cast<const char*>(buffer.data() + 1), buffer[0]);
    const std::size_t slash = text.rfind('/');
    if (slash != std::string_view::npos) out.append(text.substr(0, slash + 1));
    return TextResult::Ok;
}

}  // namespace

TTranslationReader::TTranslationReader(std::string folder) : folder_(std::move(folder)) {
    available_ = plat::FileExists(folder_ + kKeyFile) && plat::FileExists(folder_ + kTextFile);
}

std::string TTranslationReader::Lookup(int lang, int targetLang, std::string_view verb,
                                       bool all) const {
    const std::string keyPath = folder_ + kKeyFile;
    plat::ReadOnlyFile file;
    if (!OpenDataFile(keyPath, file)) return {};
    KeyIndex index(file, keyPath);
    if (!index.Init()) return {};

    std::string key;
    key.reserve(verb.size() + 2);
    key.push_back(static_cast<char>(static_cast<uint8_t>(lang / 256)));
    key.push_back(static_cast<char>(static_cast<uint8_t>(lang % 256)));
    key.append(verb);
    // Longer than the key field: no record can hold it.
    if (key.size() > static_cast<std::size_t>(index.Width()) + 1) return {};

    // Binary search over records 1 .. N - 1.
    int64_t lo = 1;
    int64_t hi = index.Count();
    int64_t found = 0;
    while (hi - lo > 1) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (!index.Read(mid)) return {};
        const int order = key.compare(index.Key());
        if (order == 0) {
            found = mid;
            break;
        }
        if (order < 0)
            hi = mid;
        else
            lo = mid;
    }
    if (found == 0) {
        if (!index.Read(lo)) return {};
        if (index.Key() != key) return {};
        found = lo;
    }

    // The search may land anywhere inside the verb's block of records.
    int64_t first = found;
    while (first > 1) {
        if (!index.Read(first - 1)) return {};
        if (index.Key() != key) break;
        --first;
    }

    const std::string textPath = folder_ + kTextFile;
    plat::ReadOnlyFile textFile;
    if (!OpenDataFile(textPath, textFile)) return {};
    if (!PairMatches(file, index, textFile, textPath)) return {};
    std::string result;
    bool collecting = false;
    for (int64_t n = first; n < index.Count(); ++n) {
        if (!index.Read(n)) return {};
        if (index.Key() != key) break;
        if (index.Target() != targetLang) {
            if (collecting) break;
            continue;
        }
        if (ReadText(textFile, textPath, index.Offset(), result) != TextResult::Ok) return {};
        if (!all) break;
        collecting = true;
    }
    return result;
}

}  // namespace lexano_translationreader
