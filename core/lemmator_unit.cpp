#include "core/lemmator_unit.h"

#include <algorithm>
#include <cstdint>
#include <deque>

#include "core/con_triv.h"
#include "core/con_triv_scan.h"
#include "core/decimal.h"
#include "core/errors.h"
#include "core/taivuta.h"
#include "core/verb_lexano4.h"
#include "platform/codepage.h"

namespace lemmator_unit {

namespace {

// A decimal integer as the candidate list writes it; anything else is a malformed answer.
int ParseNumber(std::string_view text) {
    int32_t value = 0;
    if (!lexano::ParseDecimal(text, &value))
        throw lexano::DataError("'" + std::string(text) + "' is not a valid integer value");
    return value;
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

// The forms of the tenses conjugated during one guess, each followed by "/": the rules of
// one tense often give the same candidate for several persons, and it is conjugated once.
class ConjugationCache {
public:
    const std::string& Forms(int language, std::string_view infinitive, int tense) {
        for (const Entry& e : entries_)
            if (e.tense == tense && e.infinitive == infinitive) return e.forms;
        entries_.push_back(
            {std::string(infinitive), tense,
             Taivuta::Inflect(language, static_cast<uint16_t>(tense), infinitive, false) + "/"});
        return entries_.back().forms;
    }

private:
    struct Entry {
        std::string infinitive;
        int tense;
        std::string forms;
    };
    std::deque<Entry> entries_;  // references stay valid as it grows
};

// candidate: "infinitive{tense.person}percent". True when the form is one alternative of the
// person's field of that tense, markers removed.
bool Matches(ConjugationCache& conjugations, int language, std::string_view form,
             std::string_view candidate) {
    // An empty form or one holding a list separator can never equal one alternative of a
    // field (an empty field would otherwise match the empty form).
    if (form.empty() || form.find_first_of(";/") != std::string_view::npos) return false;
    const std::size_t brace = candidate.find('{');
    if (brace == std::string_view::npos)
        throw lexano::DataError("malformed candidate: " + std::string(candidate));
    const std::size_t dot = candidate.find('.', brace + 1);
    const std::size_t close = dot == std::string_view::npos ? dot : candidate.find('}', dot + 1);
    if (close == std::string_view::npos)
        throw lexano::DataError("malformed candidate: " + std::string(candidate));
    const std::string_view infinitive = candidate.substr(0, brace);
    const int tense = ParseNumber(candidate.substr(brace + 1, dot - brace - 1));
    const int person = ParseNumber(candidate.substr(dot + 1, close - dot - 1));

    const std::string field =
        con_triv::GetField(conjugations.Forms(language, infinitive, tense), person);
    const std::string haystack = ";" + con_triv::StripMarkers(field) + ";";
    const std::string needle = ";" + std::string(form) + ";";
    return haystack.find(needle) != std::string::npos;
}

}  // namespace

std::string EvaluateForm(Morvalent_TLB::Tmorpho& client, int language, std::string_view form) {
    client.Set_language(language);
    client.Set_inflectedform(plat::WidenCp1252(form));
    return plat::NarrowCp1252(client.Get_getinfinitiveraw());
}

bool CandidateMatches(int language, std::string_view form, std::string_view candidate) {
    ConjugationCache conjugations;
    return Matches(conjugations, language, form, candidate);
}

bool GuessInfinitives(Morvalent_TLB::Tmorpho& client, int language, std::string_view form,
                      std::vector<std::string>& lines) {
    lines.clear();
    // Nothing to guess from: no "[100%]" or nearest-verb line for an empty form.
    if (form.empty()) return false;
    AnswerList list;
    bool found = false;
    ConjugationCache conjugations;
    const std::string raw = EvaluateForm(client, language, form);
    con_triv::scan::FieldWalker fields(raw);
    std::string_view candidate;
    while (fields.Next(candidate)) {
        if (candidate.empty() || !Matches(conjugations, language, form, candidate)) continue;
        std::string infinitive(candidate.substr(0, candidate.find('{')));
        std::string percent(candidate.substr(candidate.find('}') + 1));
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
