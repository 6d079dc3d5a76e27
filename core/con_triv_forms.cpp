// Form lists after a language routine: compound tenses joined from an auxiliary's forms and a
// past participle, persons marked as missing, archaic alternatives dropped or marked.
//
// Every routine copies its text arguments before it writes WorkText or PersonForms, since
// the language routines often pass views of that very scratch.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "core/con_triv_scan.h"
#include "core/language_module.h"

namespace con_triv {

namespace {

constexpr std::string_view kMissingMark = "_";
constexpr std::string_view kArchaicMark = "½";
constexpr int kPersonSlots = 8;  // PersonForms[1..8]

std::string_view WithoutFinalSlash(std::string_view s) {
    if (!s.empty() && s.back() == '/') s.remove_suffix(1);
    return s;
}

// Field i of a list walked in order: the next field, or "" once the list has run out.
std::string_view NextOrEmpty(scan::FieldWalker& walker) {
    std::string_view field;
    return walker.Next(field) ? field : std::string_view();
}

void ClearPersonSlots(int from) {
    for (int j = std::max(from, 1); j <= kPersonSlots; ++j) PersonForms[j].clear();
}

// Joins fields 1..count of list again, each through PersonForms (so cut like a form) and
// marked missing where marked(j) says so. Fields past PersonForms' eight slots go through a
// local form of the same width; slots the list does not fill are cleared.
template <typename Marked>
std::string MarkFields(std::string_view list, int count, Marked marked) {
    std::string result;
    result.reserve(list.size() + static_cast<std::size_t>(count) * 4 + 8);
    scan::FieldWalker fields(list);
    TFormString spare;
    for (int j = 1; j <= count; ++j) {
        TFormString& form = j <= kPersonSlots ? PersonForms[j] : spare;
        form = NextOrEmpty(fields);
        if (marked(j)) form = MarkAlternatives(form, kMissingMark);
        result.append(form).push_back('/');
    }
    ClearPersonSlots(count + 1);
    return result;
}

// ------------------------------------------------------------ joining per language

// Auxiliary field, a blank, the participle with its "/"; Portuguese marks its 2pl archaic.
std::string JoinPlain(std::string_view aux, std::string_view participle, bool archaic5) {
    std::string result;
    scan::FieldWalker fields(aux);
    std::string_view field;
    for (int i = 1; fields.Next(field); ++i) {
        if (archaic5 && i == 5) result.append(kArchaicMark);
        result.append(field).append(" ").append(participle);
    }
    return result;
}

// The participle agrees with the subject after the second auxiliary ("être", "essere",
// "èsser"), and so does a second list joined after ";".
using lexano::Agreement;

void MarkPlural(std::string& text, Agreement how) {
    if (how == Agreement::Italian) {
        text.back() = 'i';  // the participle's final vowel
    } else {
        text.push_back('s');
    }
}

std::string JoinAgreeing(std::string_view aux, std::string_view second, std::string_view participle,
                         uint8_t auxKind, Agreement how) {
    const bool finalS =
        !participle.empty() && StripAccent(static_cast<uint8_t>(participle.back())) == 's';
    std::string result;
    scan::FieldWalker fields(aux), seconds(second);
    std::string_view field;
    for (int i = 1; fields.Next(field); ++i) {
        result.append(field).append(" ").append(participle);
        if (auxKind == 2 && how == Agreement::French) {
            if (i <= 3)
                result.append("(e)");
            else if (i == 4 || i == 6)
                result.append(finalS ? "(es)" : "(e)s");
            else if (i == 5)
                result.append(finalS ? "(es)" : "(e)(s)");
        } else if (auxKind == 2 && i > 3) {
            MarkPlural(result, how);
        }
        if (!second.empty()) {
            result.append(";").append(NextOrEmpty(seconds));
            if (i > 3) MarkPlural(result, how);
        }
        result.push_back('/');
    }
    return result;
}

// The Finnish plural participle: in each alternative the next-to-last letter becomes "e" and
// the last "e" then "ee" ('puhunut' gives 'puhuneet'). The alternatives go through
// PersonForms, the joined plural is built in WorkText.
std::string FinnishPlural(std::string_view participle) {
    WorkText.clear();
    TFormString spare;
    std::size_t start = 0;
    for (int k = 1;; ++k) {
        const std::size_t semi = participle.find(';', start);
        TFormString& alt = k <= kPersonSlots ? PersonForms[k] : spare;
        alt = participle.substr(start, semi == std::string_view::npos ? semi : semi - start);
        if (alt.size() >= 2) alt[alt.size() - 2] = 'e';
        const std::size_t e = alt.rfind('e');
        if (e != std::string::npos) alt.insert(e, "e");
        if (k > 1) WorkText.push_back(';');
        WorkText.append(alt);
        if (semi == std::string_view::npos) {
            ClearPersonSlots(k + 1);
            break;
        }
        start = semi + 1;
    }
    return WorkText;
}

std::string JoinFinnish(std::string_view aux, std::string_view second, std::string_view participle,
                        uint8_t mode) {
    const int persons = FieldCount(aux);
    const std::string plural = persons >= 4 ? FinnishPlural(participle) : std::string();
    const bool onlyThirdPersons = mode == 0 && second == "36";  // compound imperative
    std::string result;
    scan::FieldWalker fields(aux);
    std::string_view field;
    for (int i = 1; fields.Next(field); ++i) {
        const bool empty = mode == 1 ? i >= 3 : onlyThirdPersons && i != 3 && i != 6;
        if (!empty) result.append(field).append(" ").append(i >= 4 ? plural : participle);
        result.push_back('/');
    }
    return result;
}

// With second "x" the compound infinitive ('gesprochen haben'), the auxiliary's infinitive
// told by the ending of its first form.
std::string JoinGermanic(std::string_view aux, std::string_view second, std::string_view participle,
                         const lexano::CompoundJoin& join) {
    std::string_view infinitive;
    if (second == "x") {
        std::string_view first;
        scan::FieldWalker(aux).Next(first);
        auto endsWith = [first](std::string_view tail) {
            return first.size() >= tail.size() &&
                   first.compare(first.size() - tail.size(), tail.size(), tail) == 0;
        };
        infinitive = endsWith(join.secondInfinitive) ? join.secondInfinitive : join.firstInfinitive;
    }
    const std::string part = ReplaceLast(participle, "/", "");

    std::string joined;
    scan::FieldWalker fields(aux);
    std::string_view field;
    while (fields.Next(field)) {
        if (infinitive.empty()) {
            joined.append(field);
        } else {
            joined.append(ReplaceLast(field, infinitive, ""));
        }
        joined.append(" ").append(part);
        if (!infinitive.empty()) joined.append(" ").append(infinitive);
        joined.push_back('/');
    }
    // What the removed auxiliary leaves behind: runs of blanks, a blank in front.
    std::string result;
    result.reserve(joined.size());
    for (char c : joined) {
        if (c == ' ' && (result.empty() || result.back() == ' ')) continue;
        result.push_back(c);
    }
    return result;
}

// The joins of the languages whose modules have not taken theirs over yet, one line per
// language; each language's module takes its line into its descriptor
// (LanguageModule::compoundJoin).
namespace awaiting_module {
using lexano::CompoundJoin;
using lexano::JoinKind;
constexpr CompoundJoin kPlain{JoinKind::Plain};
constexpr CompoundJoin kOccitan{JoinKind::Agreeing, Agreement::Occitan};

struct Line {
    uint8_t lang;
    const CompoundJoin* join;
};
constexpr Line kJoins[] = {
    {8, &kOccitan}, {12, &kPlain},     {13, &kPlain}, {16, &kPlain},
    {21, &kPlain}, {25, &kPlain},  {26, &kPlain}, {28, &kPlain}, {119, &kPlain},
};
}  // namespace awaiting_module

const lexano::CompoundJoin& CompoundJoinOf(uint8_t lang) {
    static constexpr lexano::CompoundJoin kNone{};
    const lexano::LanguageModule* module = lexano::FindModule(lang);
    if (module && module->compoundJoin) return *module->compoundJoin;
    for (const awaiting_module::Line& line : awaiting_module::kJoins)
        if (line.lang == lang) return *line.join;
    return kNone;
}

// ------------------------------------------------------------ archaic alternatives

enum class Archaic { DropUnlessWanted, MarkAll };

// Rebuilds a list alternative by alternative in WorkText.
std::string RebuildAlternatives(std::string_view forms, Archaic how) {
    const std::string list(forms);  // forms may be a view of WorkText
    WorkText.clear();
    WorkText.reserve(list.size() + (how == Archaic::MarkAll ? list.size() : 0));
    scan::FieldWalker fields(list);
    std::string_view field;
    while (fields.Next(field)) {
        scan::ItemWalker items(field);
        std::string_view alt;
        while (items.Next(alt)) {
            if (how == Archaic::MarkAll) {
                WorkText.append(kArchaicMark);
            } else if (OptAllArchaism == 0 && alt.find(kArchaicMark) != alt.npos) {
                continue;
            }
            WorkText.append(alt).push_back(';');
        }
        if (!WorkText.empty() && WorkText.back() == ';') {
            WorkText.back() = '/';
        } else {
            WorkText.push_back('/');
        }
    }
    return WorkText;
}

}  // namespace

std::string JoinAuxiliaryAndParticiple(std::string_view auxForms, std::string_view second,
                                       std::string_view participle, uint8_t lang, uint8_t auxKind,
                                       uint8_t mode) {
    // Copies first: the auxiliary's forms are often still in WorkText, which the participle's
    // clean-up overwrites.
    const std::string aux = StripMarkers(auxForms);
    const std::string sec = second.empty() ? std::string() : StripMarkers(second);
    const std::string part = OptAllArchaicParticiples
                                 ? StripMarkers(participle)
                                 : StripMarkers(DropArchaicAlternatives(participle));

    const lexano::CompoundJoin& join = CompoundJoinOf(lang);
    const std::string_view bare = WithoutFinalSlash(part);
    switch (join.kind) {
        case lexano::JoinKind::None:
            return std::string();
        case lexano::JoinKind::Plain:
            return JoinPlain(aux, part, join.archaicSecondPlural && *join.archaicSecondPlural);
        case lexano::JoinKind::Agreeing:
            return JoinAgreeing(aux, sec, bare, auxKind, join.agreement);
        case lexano::JoinKind::Finnish:
            return JoinFinnish(aux, sec, bare, mode);
        case lexano::JoinKind::Germanic:
            return JoinGermanic(aux, sec, part, join);
    }
    return std::string();
}

std::string MarkImpersonalPersons(std::string_view rules1, std::string_view rules2,
                                  std::string_view forms) {
    auto has = [&](std::string_view key) {
        return RuleValue(key, rules1) != -1 || RuleValue(key, rules2) != -1;
    };
    bool keep6;
    if (has("U"))
        keep6 = true;  // only persons 3 and 6 exist
    else if (has("I"))
        keep6 = false;  // only person 3 exists
    else
        return std::string(forms);

    const std::string list(forms);  // forms may be a view of PersonForms
    return MarkFields(list, FieldCount(list),
                      [keep6](int j) { return !(j == 3 || (keep6 && j == 6)); });
}

std::string MarkMissingForms(std::string_view rules, uint8_t tense, std::string_view forms) {
    // Both may be views of the scratch written below (RuleFrom/RuleTo, PersonForms).
    const std::string ruleText(rules), list(forms);
    const std::string nn = TwoDigits(tense);

    bool allMissing = false;
    std::string mask;
    if (RuleValue("y" + nn, ruleText) != -1) {
        allMissing = true;
    } else if (GetRuleReplacement("z" + nn, ruleText, RuleFrom, RuleTo)) {
        mask = RuleTo;  // one "0" (missing) or "1" per person; persons past its end stay
    } else if (RuleValue("Y", ruleText) != -1 && RuleValue("Y" + nn, ruleText) == -1) {
        allMissing = true;
    } else {
        return list;
    }
    if (list.empty()) return list;

    // Finite tenses: every person, at least six (seven- and eight-person lists keep theirs);
    // nominal forms: only the first field is marked, further fields are carried over.
    const int fields = FieldCount(list);
    const int examined = tense <= 20 ? std::max(6, fields) : 1;
    return MarkFields(list, std::max(examined, fields), [&](int j) {
        if (j > examined) return false;
        if (allMissing) return true;
        return static_cast<std::size_t>(j) <= mask.size() && mask[j - 1] == '0';
    });
}

std::string NormalizeAlternatives(std::string_view forms) {
    return RebuildAlternatives(forms, Archaic::DropUnlessWanted);
}

std::string MarkAllArchaic(std::string_view forms) {
    return RebuildAlternatives(forms, Archaic::MarkAll);
}

}  // namespace con_triv
