// The verb database reader: opens verb.db, validates and loads its language directory, and
// reads verb records on demand. The file is read once when it is opened and its image held
// while the database is in use (a database of every language is about a megabyte): a lookup
// probes a dozen records, and a system call per probe would cost most of a conjugation.
//
// The file is outside input: it is validated when opened (a file whose size or checksum does
// not match its header, or whose directory or rule-text chains do not hold together, is
// refused and the database counts as not open), and every later read is bounds-checked.
//
// Thread rule: the state below is library-wide; callers hold the library mutex.
#include "core/verb_lexano4_db.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/verb_lexano4.h"
#include "platform/file.h"

namespace Verb_lexano4 {

namespace {

using namespace format;

// The bytes of the database file, read whole when opened, with positional reads over them.
class FileImage {
public:
    // A file larger than this is not a verb database (its records are addressed by 32-bit
    // numbers, but no real one comes near this size).
    static constexpr int64_t kMaxSize = int64_t{256} << 20;

    bool Open(const std::string& path) {
        Close();
        plat::ReadOnlyFile file;
        if (!file.Open(path)) return false;
        const int64_t size = file.Size();
        if (size < static_cast<int64_t>(kSealBytes) || size > kMaxSize) return false;
        // The size the header claims is checked before the file is read whole, so a cut or
        // padded file costs one small read.
        std::array<uint8_t, kSealBytes> header{};
        if (file.ReadAt(0, header.data(), header.size()) != static_cast<int64_t>(header.size()) ||
            SealedSizeOf(header.data()) != static_cast<uint64_t>(size))
            return false;
        bytes_.resize(static_cast<std::size_t>(size));
        // One byte more than the size asked for: a file that grew meanwhile is refused too.
        bytes_.push_back(0);
        if (file.ReadAt(0, bytes_.data(), bytes_.size()) != size) {
            Close();
            return false;
        }
        bytes_.pop_back();
        if (!IsSealed(bytes_.data(), bytes_.size())) {
            Close();
            return false;
        }
        open_ = true;
        return true;
    }
    void Close() {
        std::vector<uint8_t>().swap(bytes_);
        open_ = false;
    }
    bool IsOpen() const { return open_; }
    int64_t Size() const { return open_ ? static_cast<int64_t>(bytes_.size()) : -1; }
    // As a positional file read: the bytes copied, short at the end, -1 when not open.
    int64_t ReadAt(int64_t offset, void* buffer, std::size_t n) const {
        if (!open_ || offset < 0) return -1;
        const int64_t size = static_cast<int64_t>(bytes_.size());
        if (offset >= size) return 0;
        const std::size_t k =
            static_cast<std::size_t>(std::min<int64_t>(static_cast<int64_t>(n), size - offset));
        std::memcpy(buffer, bytes_.data() + offset, k);
        return static_cast<int64_t>(k);
    }

private:
    std::vector<uint8_t> bytes_;
    bool open_ = false;
};

// The per-language tables of the directory, indexed by language identifier (0 unused).
struct VerbTables {
    std::array<int, kMaxLanguageId + 1> verbCounts{};            // 0 = language absent
    std::array<int64_t, kMaxLanguageId + 1> firstVerbRecords{};  // counted from 1; 0 = absent
    std::array<std::string, kMaxLanguageId + 1> languageNames;
};

// The module's one database. Never destroyed, so a verb object released during process exit
// still finds it.
struct VerbDatabase {
    FileImage file;
    std::string fileName;
    int nameLength = 0;
    VerbTables tables;
};

VerbDatabase& Db() {
    static VerbDatabase* db = new VerbDatabase;
    return *db;
}

bool IsLanguageId(int lang) {
    return lang >= 1 && lang <= kMaxLanguageId;
}

// Reads record `number` (from 0) whole into bytes. False past the end of the file, on a short
// read, and when the length byte is larger than the name length.
bool ReadRecord(const FileImage& file, int nameLength, int64_t number, uint8_t* bytes) {
    const int size = RecordSize(nameLength);
    if (number < 0) return false;
    if (file.ReadAt(number * size, bytes, static_cast<std::size_t>(size)) != size) return false;
    return bytes[0] <= nameLength;
}

std::string_view TextOf(const uint8_t* bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes) + 1, bytes[0]);
}

// Steps 1 and 2 of reading a verb: the index-th verb of a language whose `count` verbs start
// at record `firstRecord` (counted from 1).
bool ReadVerbBytes(const FileImage& file, int count, int64_t firstRecord, int nameLength, int index,
                   detail::VerbProbe& probe) {
    if (index <= 0 || index > count || firstRecord == 0) return false;
    probe.nameLength = nameLength;
    return ReadRecord(file, nameLength, firstRecord + index - 2, probe.bytes.data());
}

// Follows the chain of rule-text records that starts at record `first` (from 0) and goes on
// while Value4 is non-zero, appending their texts to *text when given. False when a record it
// needs cannot be read (past the end of the file, a length byte too large) before one that
// ends the chain. A well-formed chain needs no more records than characters; the bound also
// ends a chain of empty pieces long before the end of a large file.
bool FollowChain(const FileImage& file, int nameLength, int64_t first, std::string* text) {
    std::array<uint8_t, kMaxRecordSize> bytes{};
    std::size_t length = 0;
    for (int64_t r = first, read = 0;
         read < static_cast<int64_t>(kMaxStoredRuleText) && length < kMaxStoredRuleText;
         ++r, ++read) {
        if (!ReadRecord(file, nameLength, r, bytes.data())) return false;
        length += bytes[0];
        if (text) *text += TextOf(bytes.data());
        if (GetInt16(&bytes[Value4Offset(nameLength)]) == 0) break;
    }
    return true;
}

// The rule text a verb's Link refers to: none, a footnote reference, or a chain of rule-text
// records starting at record Link (counted from 1), cut to 255 characters.
std::string ChainRuleText(const FileImage& file, int nameLength, int32_t link) {
    if (link <= 0) return std::string();
    if (link >= kFootnoteLinkBase) return "F" + std::to_string(link - kFootnoteLinkBase);
    std::string text;
    FollowChain(file, nameLength, link - 1, &text);
    if (text.size() > kMaxStoredRuleText) text.resize(kMaxStoredRuleText);
    return text;
}

// True when a verb's Link names no chain, or one that starts after the directory (whose
// last record is `directoryEnd`) and ends inside the file.
bool ChainIsWhole(const FileImage& file, int nameLength, int64_t directoryEnd, int32_t link) {
    if (link <= 0 || link >= kFootnoteLinkBase) return true;
    return link - 1 > directoryEnd && FollowChain(file, nameLength, link - 1, nullptr);
}

// The whole of one verb record, decoded.
bool ReadVerbRecord(const FileImage& file, int count, int64_t firstRecord, int nameLength,
                    int index, TVerbDbEntry& entry) {
    detail::VerbProbe probe;
    if (!ReadVerbBytes(file, count, firstRecord, nameLength, index, probe)) return false;
    entry.Index = index;
    entry.Verb = std::string(probe.Text());
    entry.VerbType = probe.StoredType();
    entry.Continued = probe.Continued();
    entry.RuleTextRef = probe.Link();
    entry.RuleText = ChainRuleText(file, nameLength, entry.RuleTextRef);
    return true;
}

// Opens fileName and loads its directory. False for a missing or unopenable file and for
// one that does not hold a well-formed header and directory.
bool LoadVerbDirectory(FileImage& file, const std::string& fileName, int& nameLength,
                       VerbTables& tables) {
    tables = VerbTables();
    if (!file.Open(fileName)) return false;

    const int64_t fileSize = file.Size();
    uint8_t lengthByte = 0;
    if (fileSize <= static_cast<int64_t>(kNameLengthOffset) ||
        file.ReadAt(kNameLengthOffset, &lengthByte, 1) != 1 || lengthByte < kNameLengthBias)
        return false;
    nameLength = lengthByte - kNameLengthBias;
    const int64_t recordCount = fileSize / RecordSize(nameLength);

    std::array<uint8_t, kMaxRecordSize> bytes{};
    // The header record must be there whole; its bytes besides the one above mean nothing.
    if (file.ReadAt(0, bytes.data(), RecordSize(nameLength)) != RecordSize(nameLength))
        return false;

    std::array<bool, kMaxLanguageId + 1> seen{};
    std::array<int32_t, kMaxLanguageId + 1> links{};
    int64_t end = 1;  // the directory's terminating record
    for (;; ++end) {
        // A directory without its terminating record, or a record too long, is refused.
        if (!ReadRecord(file, nameLength, end, bytes.data())) return false;
        const int length = bytes[0];
        if (length == 0) break;
        const int id = bytes[1];
        if (!IsLanguageId(id) || seen[id]) return false;
        const int16_t count = GetInt16(&bytes[Value4Offset(nameLength)]);
        const int32_t link = GetInt32(&bytes[LinkOffset(nameLength)]);
        if (count < 0 || link < 0) return false;
        seen[id] = true;
        links[id] = link;
        tables.verbCounts[id] = count;
        tables.languageNames[id] = std::string(TextOf(bytes.data()).substr(1));
    }
    for (int id = 1; id <= kMaxLanguageId; ++id) {
        if (!seen[id]) continue;
        const int64_t first = links[id];
        const int count = tables.verbCounts[id];
        // The verbs lie whole in the file, after the directory.
        if (first + count > recordCount || (count > 0 && first <= end)) return false;
        tables.firstVerbRecords[id] = first + 1;
        detail::VerbProbe probe;
        // A verb record that cannot be read stays an absent verb, as at lookup.
        for (int index = 1; index <= count; ++index) {
            if (ReadVerbBytes(file, count, first + 1, nameLength, index, probe) &&
                !ChainIsWhole(file, nameLength, end, probe.Link()))
                return false;
        }
    }
    return true;
}

}  // namespace

namespace detail {

bool ProbeVerb(int lang, int index, VerbProbe& probe) {
    const VerbDatabase& db = Db();
    if (!IsLanguageId(lang)) return false;
    return ReadVerbBytes(db.file, db.tables.verbCounts[lang], db.tables.firstVerbRecords[lang],
                         db.nameLength, index, probe);
}

std::string RuleTextOf(const VerbProbe& probe) {
    const VerbDatabase& db = Db();
    return ChainRuleText(db.file, probe.nameLength, probe.Link());
}

}  // namespace detail

int OpenVerbDatabase(const std::string& fileName) {
    VerbDatabase& db = Db();
    db.file.Close();
    db.fileName = fileName;
    VerbTables tables;
    int nameLength = 0;
    if (!LoadVerbDirectory(db.file, fileName, nameLength, tables)) {
        db.file.Close();
        ResetVerbTables();
        return -1;
    }
    for (std::string& name : tables.languageNames)
        if (name.size() > kMaxLanguageName) name.resize(kMaxLanguageName);
    db.nameLength = nameLength;
    db.tables = std::move(tables);
    return 0;
}

void CloseVerbDatabase() {
    Db().file.Close();
}

void ResetVerbTables() {
    Db().tables = VerbTables();
}

bool DatabaseIsOpen() {
    return Db().file.IsOpen();
}

std::string LanguageNameOf(int lang) {
    return IsLanguageId(lang) ? Db().tables.languageNames[lang] : std::string();
}

int VerbCountOf(int lang) {
    return IsLanguageId(lang) ? Db().tables.verbCounts[lang] : 0;
}

void ReadVerbEntry(int lang, int index, std::string& ruleText, int& verbType, std::string& verb) {
    const VerbDatabase& db = Db();
    TVerbDbEntry entry;
    if (!IsLanguageId(lang) ||
        !ReadVerbRecord(db.file, db.tables.verbCounts[lang], db.tables.firstVerbRecords[lang],
                        db.nameLength, index, entry)) {
        verb.clear();
        return;
    }
    verb = std::move(entry.Verb);
    verbType = entry.VerbType;
    if (entry.RuleText.size() > kMaxRuleText) entry.RuleText.resize(kMaxRuleText);
    ruleText = std::move(entry.RuleText);
}

std::string VerbAt(int lang, int index) {
    detail::VerbProbe probe;
    return detail::ProbeVerb(lang, index, probe) ? std::string(probe.Text()) : std::string();
}

int VerbTypeAt(int lang, int index) {
    detail::VerbProbe probe;
    return detail::ProbeVerb(lang, index, probe) ? probe.StoredType() : 0;
}

}  // namespace Verb_lexano4
