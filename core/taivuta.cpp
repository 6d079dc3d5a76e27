// Unit Taivuta: the inflection request and the classification of its verb.
#include "core/taivuta.h"

#include "core/con_triv.h"
#include "core/language_module.h"
#include "core/taivuta_internal.h"
#include "core/verb_lexano4.h"

namespace Taivuta {

namespace {

// The record of a request: the verb cut to its field, the language set everywhere.
TVerbRecord NewRecord(uint8_t language, std::string_view verb) {
    TVerbRecord rec;
    rec.Verb = verb;
    rec.Language = language;
    con_triv::CurrentLanguage = language;
    return rec;
}

// A classifier writes rec.Verb while it reads its argument: hand it a copy.
int ClassifyOwnVerb(TVerbRecord& rec) {
    const std::string verb = rec.Verb;
    return ClassifyVerb(verb, rec);
}

}  // namespace

int ClassifyVerb(std::string_view verb, TVerbRecord& rec) {
    rec.VerbType = 0;
    if (verb.empty()) return 0;
    const lexano::LanguageModule* module = lexano::FindModule(rec.Language);
    if (!module || !module->classify) return 0;
    const RoutingProfile& profile = ProfileOf(rec.Language);
    const std::string text(profile.longVerbText ? verb.substr(0, 255) : verb);
    module->classify(rec.Language, text, rec);
    if (rec.VerbType == 0) return 0;

    // The type's footnote, overridden by the verb's own.
    rec.Footnote = 0;
    std::string codes;
    Verb_lexano4::GetRuleCodes(rec.Language, rec.VerbType, codes);
    const int typeNote = con_triv::RuleValue("F", codes);
    if (typeNote >= 0) rec.Footnote = static_cast<int16_t>(typeNote);
    const int ownNote = con_triv::RuleValue("F", rec.RuleString);
    if (ownNote >= 0) rec.Footnote = static_cast<int16_t>(ownNote);
    return ownNote;
}

std::string InflectVerb(uint8_t language, uint16_t tense, std::string_view verb,
                        bool wantPronouns) {
    TVerbRecord rec = NewRecord(language, verb);
    ClassifyOwnVerb(rec);
    if (rec.VerbType == 0) return std::string();
    if (!wantPronouns) return GetTenseForms(rec, tense);
    const std::string forms = GetTenseForms(rec, tense);
    return BuildPronouns(rec, tense, forms);
}

std::string Inflect(int32_t language, uint16_t tense, std::string_view verb, bool wantPronouns) {
    return InflectVerb(static_cast<uint8_t>(language & 0xFF), tense, verb, wantPronouns);
}

uint8_t GetVerbType(int32_t language, std::string_view verb) {
    const uint8_t id = static_cast<uint8_t>(language & 0xFF);
    TVerbRecord rec = NewRecord(id, verb);
    if (ProfileOf(id).hasData) ClassifyOwnVerb(rec);
    return rec.VerbType;
}

int GetFootnote(int32_t language, std::string_view verb) {
    TVerbRecord rec = NewRecord(static_cast<uint8_t>(language & 0xFF), verb);
    return ClassifyOwnVerb(rec);
}

}  // namespace Taivuta
