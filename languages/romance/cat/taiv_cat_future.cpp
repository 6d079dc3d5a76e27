// The Catalan future and conditional, infinitive, gerund and past participle.
#include <string>
#include <string_view>

#include "languages/romance/cat/taiv_cat_common.h"

namespace Taiv_Cat {

namespace {

using common::Start;
using lexano::TFormString;
namespace steps = Romance_steps;

constexpr std::string_view kSerConditional = "*fóra/*fores/*fóra/*fórem/*fóreu/*foren/";
constexpr std::string_view kHaverConditional =
    "*haguera/*hagueres/*haguera/*haguérem/*haguéreu/*hagueren/";

// The future stem's ending per class: class 4 gives only 'r', so the stem of 'vendre' ('vend')
// becomes 'vendr'; classes 0 and 5 add nothing.
std::string_view FutureEnding(uint8_t c) {
    switch (c) {
        case 1: return "ar";
        case 2: return "er";
        case 3: return "ir";
        case 4: return "r";
        case 6: return "ur";
        default: return "";
    }
}

// A nominal form: one field, built in WorkText.
std::string OneField(std::string_view form) {
    // Builds the field in the shared con_triv::WorkText and returns a copy of it. The result
    // survives, but the buffer itself is overwritten by the next routine that writes it.
    std::string& out = con_triv::WorkText;
    out = form;
    out += '/';
    return out;
}

}  // namespace

std::string ConjugateFuture(TVerbRecord rec) {
    TFormString* const pf = con_triv::PersonForms;
    TFormString& from = con_triv::RuleFrom;
    TFormString& to = con_triv::RuleTo;
    const Start s(rec);
    // A verb of class 0 keeps its stem alone as the future stem.
    TFormString futureStem;
    if (s.Read("3a", from, to))
        futureStem = con_triv::ReplaceLast(s.stem, from, to);
    else
        futureStem = s.stem + std::string(FutureEnding(rec.ConjugationClass));
    const bool future = rec.SubTense != 0;
    // Ending-table entries 91 to 96 hold the future persons and 97 to 102 the conditional ones:
    // for p 1 the future reads entry 91 and the conditional entry 97.
    for (int p = 1; p <= 6; ++p) pf[p] = futureStem + Conj_Cat::Ending((future ? 90 : 96) + p);
    // A type's own 3b alternative takes precedence. Only without one do types 45 and 51 add their
    // fixed second conditional, with field p of the list going after person p's form behind ';'.
    if (s.Read("3b", from, to)) {
        steps::AddAlternative(pf, from, to);
    } else if (!future && (rec.VerbType == 45 || rec.VerbType == 51)) {
        const std::string_view extra = rec.VerbType == 45 ? kSerConditional : kHaverConditional;
        for (int p = 1; p <= 6; ++p) {
            pf[p] += ';';
            pf[p] += con_triv::GetField(extra, p);
        }
    }
    return steps::Join(pf);
}

std::string BuildInfinitive(TVerbRecord rec) {
    TFormString text = rec.Verb + std::string(common::InfinitiveEnding(rec.ConjugationClass));
    TFormString from, to;
    // The verb's own 0a code rewrites the last match in the infinitive, and 0b appends its to side
    // as a second form after ';'. A type whose codes hold 0p then gets a trailing '+'.
    if (con_triv::RuleValue("0a", rec.RuleString) >= 0) {
        con_triv::ParseRuleReplacement("0a", rec.RuleString, from, to);
        text = con_triv::ReplaceLast(text, from, to);
    }
    if (con_triv::RuleValue("0b", rec.RuleString) >= 0) {
        con_triv::ParseRuleReplacement("0b", rec.RuleString, from, to);
        text += ';';
        text += to;
    }
    if (con_triv::RuleValue("0p", Conj_Cat::Wrap.GetRuleCodes(rec.VerbType)) >= 0) text += '+';
    return OneField(text);
}

std::string BuildPresentParticiple(TVerbRecord rec) {
    TFormString& from = con_triv::RuleFrom;
    TFormString& to = con_triv::RuleTo;
    const Start s(rec);
    TFormString gerund;
    if (s.Read("6a", from, to)) {
        gerund = con_triv::ReplaceLast(s.stem, from, to);
    } else {
        const uint8_t c = rec.ConjugationClass;
        // Without 6a the gerund takes the class ending: 'ant' for class 1, 'ent' for 2, 4 and 6,
        // 'int' for 3, and nothing otherwise.
        const std::string_view ending = c == 1 ? "ant" : (c == 2 || c == 4 || c == 6) ? "ent" : c == 3 ? "int" : "";
        gerund = s.stem + std::string(ending);
    }
    // Type 45 lists first the form whose last 's' becomes 'ess', then the plain form behind ';'.
    if (rec.VerbType == 45) gerund = con_triv::ReplaceLast(gerund, "s", "ess") + ";" + gerund;
    return OneField(gerund);
}

std::string BuildPastParticiple(TVerbRecord rec) {
    TFormString& from = con_triv::RuleFrom;
    TFormString& to = con_triv::RuleTo;
    const Start s(rec);
    TFormString participle = s.stem;
    if (s.Read("4a", from, to)) {
        participle = con_triv::ReplaceLast(participle, from, to);
    } else {
        switch (rec.ConjugationClass) {
            case 1: participle += "at"; break;
            case 2: case 4: case 6: participle += "ut"; break;
            // Class 3 goes through AttachEnding so that a stem ending in a vowel takes the
            // diaeresis before 'it'.
            case 3: participle = Conj_Cat::AttachEnding(participle, "it", 3); break;
            default: break;
        }
    }
    // The alternative is built on the stem as classified, accent and all.
    if (s.Read("4b", from, to)) {
        participle += ';';
        participle += con_triv::ReplaceLast(rec.Verb, from, to);
    }
    // A reflexive verb's participle is marked with a leading '_'.
    if (rec.Reflexive) participle.insert(0, "_");
    return OneField(participle);
}

}  // namespace Taiv_Cat
