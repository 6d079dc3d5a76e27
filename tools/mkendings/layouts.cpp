/*
 * Turns the layout file into a C++ source. ParseLayouts checks each line into a LayoutGroup,
 * EmitLayoutSource prints one array per group and a table indexed by language id, and
 * BuildLayoutSource chains the two with the file reading and an atomic write. Parsing stops at the
 * first error, reported through Report into *diags, and *groups is replaced only when the whole
 * file is accepted.
 */
#include "tools/mkendings/layouts.h"

#include <algorithm>
#include <map>

#include "platform/codepage.h"
#include "platform/file.h"
#include "tools/mkendings/builder_text.h"
#include "tools/text_lines.h"

namespace mkendings {

bool ParseLayouts(std::string_view text, std::string_view sourceName,
                  std::vector<LayoutGroup>* groups, std::vector<Diagnostic>* diags) {
    std::vector<LayoutGroup> read;
    // Maps each id already seen to the line that gave it, so an id repeated on a later line, or
    // twice on one line, is refused with the line of its first use.
    std::map<unsigned long, std::size_t> lineOfId;
    lexano_tools::TextLines lines(text);
    std::string_view line;
    std::size_t lineNo = 0;
    while (lines.Next(line, lineNo)) {
        if (line.empty() || line.front() == '#') continue;
        const int at = static_cast<int>(lineNo);
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            Report(diags, sourceName, at, "expected \"<ids><TAB><layout text>\"");
            return false;
        }
        LayoutGroup group;
        group.line = at;
        std::string_view ids = line.substr(0, tab);
        for (std::size_t start = 0;;) {
            // A missing comma gives npos, clamped to ids.size(), so the last id runs to the end of
            // the field and the loop ends after it.
            const std::size_t comma = std::min(ids.find(',', start), ids.size());
            const std::string_view idText = ids.substr(start, comma - start);
            unsigned long id = 0;
            // Id 0 is refused, so index 0 of the emitted kLayouts never names a layout.
            if (!ParseNumber(idText, MaxLanguageId, &id) || id == 0) {
                Report(diags, sourceName, at,
                       "bad language id \"" + std::string(idText) + "\" (1 to " +
                           std::to_string(MaxLanguageId) + ")");
                return false;
            }
            auto [it, inserted] = lineOfId.emplace(id, lineNo);
            if (!inserted) {
                Report(diags, sourceName, at,
                       "id " + std::to_string(id) + " already has the layout of line " +
                           std::to_string(it->second));
                return false;
            }
            group.ids.push_back(static_cast<uint16_t>(id));
            if (comma == ids.size()) break;
            start = comma + 1;
        }
        std::size_t badOffset = 0;
        // Columns are 1-based and count the ids and the tab: with ids "3,7" the tab is at 3, so a
        // bad first byte of the text (offset 0) is reported at column 5.
        if (!plat::Utf8ToCp1252(line.substr(tab + 1), &group.text, &badOffset)) {
            Report(diags, sourceName, at,
                   "column " + std::to_string(tab + 2 + badOffset) +
                       ": not a code page 1252 letter (or not UTF-8)");
            return false;
        }
        if (std::any_of(group.text.begin(), group.text.end(),
                        [](char c) { return IsForbiddenByte(static_cast<unsigned char>(c)); })) {
            Report(diags, sourceName, at, "control character in the layout");
            return false;
        }
        // Clients split the layout at "/": a text without its last one loses its last entry.
        if (group.text.empty() || group.text.back() != '/') {
            Report(diags, sourceName, at, "a layout ends with \"/\"");
            return false;
        }
        read.push_back(std::move(group));
    }
    // A file of only blank and comment lines is refused rather than giving an empty table.
    if (read.empty()) {
        Report(diags, sourceName, 0, "no layouts");
        return false;
    }
    *groups = std::move(read);
    return true;
}

std::string EmitLayoutSource(const std::vector<LayoutGroup>& groups, std::string_view command) {
    std::string out;
    out.reserve(32 * 1024);
    out +=
        GeneratedHead("data/layouts.txt", command, "core/lexano_tensenames.h", "lexano_tensenames");

    uint16_t maxId = 0;
    std::vector<int> groupOf;  // by id, -1 for none
    for (std::size_t g = 0; g < groups.size(); ++g) {
        out += "\n// Line " + std::to_string(groups[g].line) + ", id";
        for (uint16_t id : groups[g].ids) {
            out += " " + std::to_string(id);
            maxId = std::max(maxId, id);
            // The vector grows on demand, with -1 for the ids skipped in between.
            if (groupOf.size() <= id) groupOf.resize(id + 1, -1);
            groupOf[id] = static_cast<int>(g);
        }
        out += ".\nconst char kLayout" + std::to_string(g) + "[] = ";
        AppendLiteral(out, groups[g].text);
        out += ";\n";
    }
    // When any id was seen, groupOf already has maxId + 1 slots. This resize only matters for an
    // empty groups, where it gives one slot so the emitted kLayouts array is never zero-sized.
    groupOf.resize(maxId + 1, -1);

    out += "\n// By language id; \"\" for an id without a layout.\n";
    out += "const char* const kLayouts[" + std::to_string(maxId + 1) + "] = {\n";
    // Ids with no group, 0 among them, get an empty literal, so LayoutText answers "" for them.
    for (int g : groupOf) out += g < 0 ? "    \"\",\n" : "    kLayout" + std::to_string(g) + ",\n";
    out += "};\n\n}  // namespace\n\n";
    out += "const char* LayoutText(uint16_t language) {\n";
    out +=
        "    return language < sizeof(kLayouts) / sizeof(kLayouts[0]) ? kLayouts[language] : "
        "\"\";\n";
    out += "}\n\n}  // namespace lexano_tensenames\n";
    return out;
}

bool BuildLayoutSource(const std::string& file, const std::string& output, std::string_view command,
                       std::vector<Diagnostic>* diags) {
    std::string text;
    if (!plat::ReadWholeFile(file, &text)) {
        Report(diags, file, 0, "cannot read the file");
        return false;
    }
    std::vector<LayoutGroup> groups;
    if (!ParseLayouts(text, file, &groups, diags)) return false;
    // The source is emitted only after a successful parse and written atomically, so a refused
    // file or a failed write leaves the old output as it was.
    if (!plat::WriteFileAtomically(output, EmitLayoutSource(groups, command))) {
        Report(diags, output, 0, "cannot write the file");
        return false;
    }
    return true;
}

}  // namespace mkendings
