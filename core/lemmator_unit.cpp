#include "core/lemmator_unit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/con_triv.h"
#include "core/errors.h"
#include "core/taivuta.h"
#include "core/verb_lexano4.h"
#include "platform/codepage.h"

namespace lemmator_unit {

namespace {

// A decimal integer as the candidate list writes it; anything else is a malformed answer.
int ParseNumber(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) throw lexano::DataError("'" + std::string(text) + "' is not a valid integer value");
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9' || value > std::numeric_limits<int32_t>::max())
            throw lexano::DataError("'" + std::string(text) + "' is not a valid integer value");
        value = value * 10 + (text[i] - '0');
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
        throw lexano::DataError("'" + std::string(text) + "' is not a valid integer value");
    return static_cast<int>(value);
}

// Lines in sorted order, duplicates ignored, until sorting is turned off.
class AnswerList {
public:
    void Add(std::string line) {
        if (!sorted_) {
            lines_.push_back(std::move(line));
            return;
        }
        auto at = std::lower_bound(lines_.begin(), lines_.end(), line);
        if (at == lines_.end() || *at != line) lines_.insert(at, std::move(line));
    }
    void InsertAtTop(std::string line) {
        sorted_ = false;
        lines_.insert(lines_.begin(), std::move(line));
    }
    template <class Pred>
    void RemoveIf(Pred pred) {
        lines_.erase(std::remove_if(lines_.begin(), lines_.end(), pred), lines_.end());
    }
    bool Empty() const { return lines_.empty(); }
    std::vector<std::string>& Lines() { return lines_; }

private:
    bool sorted_ = true;
    std::vector<std::string> lines_;
};

}  // namespace

std::string EvaluateForm(Morvalent_TLB::Tmorpho& client, int language, std::string_view form) {
    client.Set_language(language);
    client.Set_inflectedform(plat::WidenCp1252(form));
    return plat::NarrowCp1252(client.Get_getinfinitiveraw());
}

bool CandidateMatches(int language, std::string_view form, std::string_view candidate) {
    // A form holding a list separator can never equal one alternative of a field.
    if (form.find_first_of(";/") != std::string_view::npos) return false;
    std::size_t brace = candidate.find('{');
    if (brace == std::string_view::npos)
        throw lexano::DataError("malformed candidate: " + std::string(candidate));
    std::size_t dot = candidate.find('.', brace + 1);
    std::size_t close = dot == std::string_view::npos ? dot : candidate.find('}', dot + 1);
    if (close == std::string_view::npos)
        throw lexano::DataError("malformed candidate: " + std::string(candidate));
    std::string_view infinitive = candidate.substr(0, brace);
    int tense = ParseNumber(candidate.substr(brace + 1, dot - brace - 1));
    int person = ParseNumber(candidate.substr(dot + 1, close - dot - 1));

    std::string forms = Taivuta::Inflect(language, static_cast<uint16_t>(tense), infinitive,
                                         false) + "/";
    std::string field = con_triv::GetField(forms, person);
    std::string haystack = ";" + con_triv::StripMarkers(field) + ";";
    std::string needle = ";" + std::string(form) + ";";
    return haystack.find(needle) != std::string::npos;
}

bool GuessInfinitives(Morvalent_TLB::Tmorpho& client, int language, std::string_view form,
                      std::vector<std::string>& lines) {
    AnswerList list;
    bool found = false;
    const std::string raw = EvaluateForm(client, language, form);
    const int candidates = con_triv::FieldCount(raw);
    for (int i = 1; i <= candidates; ++i) {
        const std::string candidate = con_triv::GetField(raw, i);
        if (candidate.empty() || !CandidateMatches(language, form, candidate)) continue;
        std::string infinitive = candidate.substr(0, candidate.find('{'));
        std::string percent = candidate.substr(candidate.find('}') + 1);
        if (Verb_lexano4::VerbInDatabase(language, infinitive)) {
            percent = "100";
            found = true;
        }
        list.Add(infinitive + "[" + percent + "%]");
    }
    if (found) {
        list.RemoveIf([](const std::string& line) {
            std::size_t open = line.find('[');
            return open == std::string::npos || line.compare(open + 1, 3, "100") != 0;
        });
    }
    if (Verb_lexano4::VerbInDatabase(language, form)) list.Add(std::string(form) + "[100%]");
    if (!found && !list.Empty())
        list.InsertAtTop(Verb_lexano4::FindVerbAtOrAfter(language, form) + "[-->100%]");
    if (list.Empty() && !form.empty())
        list.Add(Verb_lexano4::FindVerbAtOrAfter(language, form) + "[-->100%]");
    lines = std::move(list.Lines());
    return !lines.empty();
}

}  // namespace lemmator_unit
