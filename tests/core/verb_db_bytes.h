// verb.db files made byte by byte for the reader and lookup tests, so that a test can build
// exactly the well-formed or malformed file it needs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/verb_db_format.h"

namespace verbdb_test {

struct Record {
    std::string text;  // written after the length byte, padded with zeros
    int16_t value1 = 0;
    int16_t value4 = 0;
    int32_t link = 0;
    int lengthByte = -1;  // the length byte when it is to differ from text.size()
};

// Records of L + 13 bytes, little-endian; record 0 carries L + 50 at file offset 6 and the
// seal (size and checksum) the reader requires.
class DbBytes {
public:
    explicit DbBytes(int nameLength = 30) : nameLength_(nameLength) { records_.push_back({}); }

    int RecordSize() const { return nameLength_ + 13; }
    // Adds a record and gives its number (from 0).
    int Add(const Record& record) {
        records_.push_back(record);
        return static_cast<int>(records_.size()) - 1;
    }
    int Directory(int id, std::string_view name, int16_t count, int32_t firstRecord) {
        return Add(
            {std::string(1, static_cast<char>(id)) + std::string(name), 0, count, firstRecord});
    }
    int Terminator() { return Add({}); }
    int Verb(std::string_view text, int16_t type, int32_t link = 0) {
        return Add({std::string(text), type, 0, link});
    }
    int RulePiece(std::string_view text, bool more) {
        return Add({std::string(text), 0, static_cast<int16_t>(more ? 1 : 0), 0});
    }
    int Count() const { return static_cast<int>(records_.size()); }

    std::string Bytes() const {
        std::string out;
        for (const Record& r : records_) {
            std::string bytes(RecordSize(), '\0');
            bytes[0] = static_cast<char>(r.lengthByte >= 0 ? r.lengthByte : r.text.size());
            bytes.replace(1, r.text.size(), r.text);
            bytes.resize(RecordSize());
            Put(bytes, nameLength_ + 1, static_cast<uint16_t>(r.value1), 2);
            Put(bytes, nameLength_ + 7, static_cast<uint16_t>(r.value4), 2);
            Put(bytes, nameLength_ + 9, static_cast<uint32_t>(r.link), 4);
            out += bytes;
        }
        if (out.size() > 6) out[6] = static_cast<char>(nameLength_ + 50);
        if (seal_ && out.size() >= Verb_lexano4::format::kSealBytes)
            Verb_lexano4::format::SealImage(reinterpret_cast<uint8_t*>(&out[0]), out.size());
        return out;
    }
    // The bytes as a file written before the header carried its size and checksum.
    std::string UnsealedBytes() const {
        DbBytes copy = *this;
        copy.seal_ = false;
        return copy.Bytes();
    }

private:
    static void Put(std::string& bytes, int offset, uint32_t value, int width) {
        for (int i = 0; i < width; ++i)
            bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }

    int nameLength_;
    std::vector<Record> records_;
    bool seal_ = true;
};

}  // namespace verbdb_test
