/*
 * Attaches endings to Romance stems with spelling changes chosen by a TSpellingProfile, builds the
 * past participle from rule codes, and adds reflexive pronouns. The stem-change tables beforeFront
 * and beforeBack are searched according to whether the ending begins with a front vowel and
 * according to the conjugation class. Rule lookups write the shared RuleFrom and RuleTo, so these
 * routines are not reentrant.
 */
#include "languages/shared/romance_spelling.h"

#include "core/con_triv.h"
#include "core/short_string.h"

namespace Romance_spelling {

namespace {

using con_triv::ReplaceLast;
using con_triv::RuleFrom;
using con_triv::RuleTo;

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The first row the stem ends with, its end replaced; null when none fires.
const TStemChange* FirstChange(std::string_view stem, TStemChanges changes, bool keep) {
    // Rows are tried in table order and the first match wins. When the keep flag is set, rows
    // marked unlessKept are skipped.
    for (std::size_t i = 0; i < changes.count; ++i) {
        const TStemChange& row = changes.rows[i];
        if (row.unlessKept && keep) continue;
        if (EndsWith(stem, row.from)) return &row;
    }
    return nullptr;
}

bool IsFront(std::string_view vowels, std::string_view ending) {
    // An empty ending never counts as front.
    return !ending.empty() && vowels.find(ending.front()) != std::string_view::npos;
}

// The last "o" of the stem as "ô".
std::string WithCircumflex(std::string_view stem) {
    return ReplaceLast(stem, "o", "ô");
}

}  // namespace

std::string AttachEnding(const TSpellingProfile& profile, std::string_view stem,
                         std::string_view ending, uint8_t conjugationClass,
                         std::string_view rules) {
    // Only the first 240 characters of the rules are searched.
    rules = rules.substr(0, 240);
    const std::string_view last2 = stem.substr(stem.size() < 2 ? 0 : stem.size() - 2);
    bool keep = false;
    // The keep flag is set only for stems ending in "qu" or "gu", and only when the profile's keep
    // code exists and its replacement is "ü".
    if ((last2 == "qu" || last2 == "gu") && !profile.keepCode.empty() &&
        con_triv::GetRuleReplacement(profile.keepCode, rules, RuleFrom, RuleTo))
        keep = RuleTo == "ü";

    const TStemChange* change = nullptr;
    const bool front = IsFront(profile.frontVowels, ending);
    // Class 1 consults beforeFront for front endings. A back ending consults beforeBack only when
    // bit conjugationClass of backClasses is set: with backClasses 4, only class 2 does.
    if (conjugationClass == 1 && front) {
        change = FirstChange(stem, profile.beforeFront, keep);
    } else if (!front && conjugationClass < 8 && (profile.backClasses >> conjugationClass) & 1) {
        change = FirstChange(stem, profile.beforeBack, keep);
    }

    std::string out;
    out.reserve(stem.size() + ending.size() + 16);
    if (change) {
        // A changed form is "+", the stem less row.from, then row.to and the ending.
        out += '+';
        out.append(stem.substr(0, stem.size() - change->from.size()));
        out += change->to;
        out += ending;
        return out;
    }

    // 'vo' + "o": European 'voo', Brazilian 'vôo'.
    if (profile.doubleONorm && ending == "o" && EndsWith(stem, "o")) {
        const std::string plain = std::string(stem) + "o";
        const std::string hatted = WithCircumflex(stem) + "o";
        // Norm 0 gives the plain form alone. Norm 1 gives the plain form first with the hatted one
        // marked "(B)". Norm 2 gives the hatted form first with the plain one marked "(P)". Any
        // other value gives the hatted form alone.
        switch (profile.doubleONorm()) {
            case 0:
                return plain;
            case 1:
                return plain + ";" + hatted + " (B)";
            case 2:
                return hatted + ";" + plain + " (P)";
            default:
                return hatted;
        }
    }
    out.append(stem);
    out.append(ending);
    return out;
}

std::string PronounIfReflexive(const TSpellingProfile& profile, uint8_t reflexive, uint8_t person) {
    if (reflexive == 0) return std::string();
    return profile.wrap->GetPronounEntry(true, person);
}

std::string AttachPronoun(const TSpellingProfile& profile, std::string_view form, uint8_t reflexive,
                          uint8_t person) {
    if (reflexive == 0) return std::string(form);
    // In the first plural, the form loses its last character before the pronoun is appended.
    if (person == 4 && !form.empty()) form.remove_suffix(1);
    return std::string(form) + PronounIfReflexive(profile, reflexive, person);
}

std::string BuildPastParticiple(const TSpellingProfile& profile, const lexano::TVerbRecord& rec) {
    const std::string codes = profile.wrap->GetRuleCodes(rec.VerbType);
    const std::string_view own = rec.RuleString;
    lexano::TFormString p;
    // The first match decides: the type's "4a" rewrites the verb, then the verb's own "4a" gives
    // its RuleTo, then class 1 takes "ado" and every other class "ido".
    if (con_triv::GetRuleReplacement("4a", codes, RuleFrom, RuleTo)) {
        p = "*" + ReplaceLast(rec.Verb, RuleFrom, RuleTo);  // posto, dito, feito
    } else if (con_triv::GetRuleReplacement("4a", own, RuleFrom, RuleTo)) {
        p = "*" + std::string(RuleTo);
    } else {
        p = std::string(rec.Verb) + (rec.ConjugationClass == 1 ? "ado" : "ido");
        if (rec.StemFlag) {  // roído, saído
            // Under StemFlag, the last "i" becomes "í". The "+" mark goes just before it or at the
            // front, depending on the profile.
            p = profile.participleMarkerInside ? ReplaceLast(p, "i", "+í")
                                               : "+" + ReplaceLast(p, "i", "í");
        }
    }
    // The type's "4b" appends a rewrite of the participle as built so far. The verb's own "4b"
    // then appends "*" and its RuleTo.
    if (con_triv::GetRuleReplacement("4b", codes, RuleFrom, RuleTo))
        p = std::string(p) + ";" + ReplaceLast(p, RuleFrom, RuleTo);  // cobrido;coberto
    if (con_triv::GetRuleReplacement("4b", own, RuleFrom, RuleTo))
        p = std::string(p) + ";*" + std::string(RuleTo);
    // A reflexive verb's participle has no use of its own; the compounds strip the mark.
    if (rec.Reflexive) p = "_" + std::string(p);
    std::string out = p;
    out += '/';
    return out;
}

}  // namespace Romance_spelling
