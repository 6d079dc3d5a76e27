// Unit Taivuta: the pronouns (or row labels) that go in front of each form of a tense.
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "core/language_module.h"
#include "core/taivuta.h"
#include "core/taivuta_internal.h"
#include "core/verb_lexano4.h"

namespace Taivuta {

namespace {

using con_triv::PersonForms;

constexpr int kPersons = 8;  // usable entries of PersonForms (1 to 8)
constexpr std::string_view kScriptMarker = "\\\\";

// Wraps one request (record, tense, forms) but keeps no state of its own: every method reads or
// writes the shared con_triv::PersonForms array. It holds a reference and a view, so BuildPronouns
// keeps both alive for as long as the object is used.
class Pronouns {
public:
    Pronouns(const TVerbRecord& rec, uint16_t tense, std::string_view forms)
        : rec_(rec), tense_(tense), forms_(forms) {}

    // Looks up the pronoun for one person in the record's language; alternate selects the second
    // set of pronouns, and person is narrowed to uint8_t.
    std::string Entry(bool alternate, int person) const {
        return Verb_lexano4::GetPronounEntry(rec_.Language, alternate,
                                             static_cast<uint8_t>(person));
    }
    // Writes entries 1 to n, capped at 8, and leaves any entry past n as it was; with n of 0 or
    // less nothing is written. For example, n = 3 writes entries 1 to 3 and keeps 4 to 8.
    void Fill(bool alternate, int n) const {
        for (int i = 1; i <= n && i <= kPersons; ++i) PersonForms[i] = Entry(alternate, i);
    }
    // Every entry, 7 and 8 included, so nothing of an earlier request is left.
    static void Clear() {
        for (int i = 1; i <= kPersons; ++i) PersonForms[i] = "";
    }
    // Leaves entries 7 and 8 as they are.
    static void ClearSix() {
        for (int i = 1; i <= 6; ++i) PersonForms[i] = "";
    }
    // Passes only the first character to IsVowel; an empty text counts as not starting with a
    // vowel.
    bool StartsWithVowel(std::string_view text) const {
        return !text.empty() && con_triv::IsVowel(text.substr(0, 1));
    }
    // Tests the start of the whole forms string, so the first field alone decides for every
    // person.
    bool FirstIsVowel() const { return StartsWithVowel(forms_); }

    // Runs after BuildPronouns has written the default entries, so a rule that does nothing for a
    // tense keeps those defaults.
    void Apply(const RoutingProfile& p) const;

private:
    void Voseo(const RoutingProfile& p) const;
    void Elision() const;
    void Bracketed(const RoutingProfile& p) const;
    void ScriptColumn(bool script) const;
    void NumberedLabels() const;

    const TVerbRecord& rec_;
    const uint16_t tense_;
    const std::string_view forms_;
};

// A null option counts as unset, the same as a zero value.
bool IsSet(const uint8_t* option) {
    return option && *option != 0;
}

// Below tense 20, entry 2 becomes "vos" when the variant option is set and the verb is not
// reflexive. Tenses 25 to 28 refill six entries, because BuildPronouns cleared them for every
// tense above 19, and then apply "vos" again. The final check clears everything when the show
// option is off, overriding both.
void Pronouns::Voseo(const RoutingProfile& p) const {
    const bool vos = IsSet(p.pronounVariant) && rec_.Reflexive == 0;
    if (vos && tense_ < 20) PersonForms[2] = "vos";
    if (tense_ >= 25 && tense_ <= 28) {
        Fill(rec_.Reflexive != 0, 6);
        if (vos) PersonForms[2] = "vos";
    }
    if (!IsSet(p.pronounShow)) Clear();
}

// "j'" before a vowel; in the simple tenses also before an "h" that is not aspirated
// (type 33 verbs begin with one that is). A reflexive verb keeps its pronoun and elides
// that instead, person by person (je m'habille, tu t'es levé, il s'était levé).
void Pronouns::Elision() const {
    if (tense_ > 19 || tense_ == 9) return;
    const auto elides = [this](std::string_view form) {
        // The "h" test looks at the raw first byte, and only a lowercase 'h' counts; the vowel
        // test looks at the form after StripMarkers.
        const bool muteH = tense_ <= 8 && !form.empty() && form[0] == 'h' && rec_.VerbType != 33;
        return muteH || StartsWithVowel(con_triv::StripMarkers(form));
    };
    // For a non-reflexive verb only the start of the whole forms string is checked, and only entry
    // 1 is replaced.
    if (rec_.Reflexive == 0) {
        if (elides(forms_)) PersonForms[1] = "j'";
        return;
    }
    // For a reflexive verb each person is judged by its own field of the forms.
    for (int p = 1; p <= 6; ++p) {
        if (!elides(con_triv::GetField(forms_, p))) continue;
        std::string elided;
        // Each pass starts from what the previous pass wrote, so "me", "te" and "se" can all be
        // shortened within the same entry.
        for (const char* pronoun : {"me", "te", "se"}) {
            const std::string full = std::string(" ") + pronoun;
            const std::string shortened = std::string(" ") + pronoun[0] + "'";
            std::string_view rest = PersonForms[p];
            elided.clear();
            // the last word of each alternative ("il se; elle se")
            for (std::size_t at; (at = rest.find(full)) != std::string_view::npos;) {
                const std::size_t end = at + full.size();
                const bool wordEnd = end == rest.size() || rest[end] == ';';
                elided.append(rest.substr(0, at)).append(wordEnd ? shortened : full);
                rest.remove_prefix(end);
            }
            elided.append(rest);
            // rest views the old PersonForms[p] and elided is built separately, so the entry is
            // overwritten only after the view is no longer read.
            PersonForms[p] = elided;
        }
    }
}

void Pronouns::Bracketed(const RoutingProfile& p) const {
    switch (tense_) {
        case 1:
        case 3:
        case 4:
        case 6:
        case 9:
        case 11:
        case 13:
        case 14:
        case 16:
            Clear();  // passive tenses have no person
            break;
        case 8:
            PersonForms[1] = "";
            // Wraps the default entries, for example "tu" becomes "(tu)"; an empty entry becomes
            // "()".
            for (int i = 2; i <= 6; ++i) PersonForms[i] = "(" + PersonForms[i] + ")";
            break;
        case 24:
            ClearSix();
            // Entries 3 and 6 are looked up fresh, because BuildPronouns has already cleared 1 to
            // 6 for tense 24.
            PersonForms[3] = "(" + Entry(rec_.Reflexive != 0, 3) + ")";
            PersonForms[6] = "(" + Entry(rec_.Reflexive != 0, 6) + ")";
            break;
        default:
            if (!IsSet(p.pronounShow)) Clear();
            break;
    }
    // Runs after the switch, so every tense above 19 except 24 ends up empty, whatever the show
    // option says.
    if (tense_ > 19 && tense_ != 24) Clear();
}

// 41 to 99: a pronoun for each person that has a form. 100 to 200 (with script): the
// pronoun in the native-script column, none where the form is the bare marker.
void Pronouns::ScriptColumn(bool script) const {
    // Below 41 the entries are cleared only in script mode; otherwise the earlier entries stay.
    if (tense_ < 41) {
        if (script) Clear();
        return;
    }
    const bool alternate = rec_.Reflexive != 0;
    if (tense_ <= 99) {
        for (int i = 1; i <= 6; ++i)
            PersonForms[i] = con_triv::GetField(forms_, i).empty() ? "" : Entry(alternate, i);
        return;
    }
    // Without script, or above 200, the entries are left as they were.
    if (!script || tense_ > 200) return;
    const lexano::LanguageModule* module = lexano::FindModule(rec_.Language);
    const lexano::ScriptFn toScript = module ? module->pronounScript : nullptr;
    for (int i = 1; i <= 6; ++i) {
        // If the module or its pronounScript is missing, all six entries come out empty.
        if (con_triv::GetField(forms_, i) == kScriptMarker || !toScript)
            PersonForms[i] = "";
        else
            PersonForms[i] = toScript(Entry(alternate, i));
    }
}

void Pronouns::NumberedLabels() const {
    // Other tenses keep their entries, except 108, which numbers entries 1 to 3, and 110, which
    // numbers entries 1 to 8.
    if (tense_ >= 101 && tense_ <= 107) {
        Fill(false, 6);
        return;
    }
    const int n = tense_ == 108 ? 3 : tense_ == 110 ? 8 : 0;
    for (int i = 1; i <= n; ++i) {
        // Example: for tense 110 the entries become "1." through "8.".
        PersonForms[i] = std::to_string(i) + ".";
    }
}

void Pronouns::Apply(const RoutingProfile& p) const {
    const uint16_t t = tense_;
    switch (p.pronouns) {
        case PronounRule::None:
            break;
        case PronounRule::Voseo:
            Voseo(p);
            break;
        case PronounRule::ShownUnlessReflexive:
            // Cleared when the show option is off or the verb is reflexive.
            if (!IsSet(p.pronounShow) || rec_.Reflexive != 0) Clear();
            break;
        case PronounRule::Elision:
            Elision();
            break;
        case PronounRule::ShownByOption:
            if (!IsSet(p.pronounShow)) Clear();
            break;
        case PronounRule::Bracketed:
            Bracketed(p);
            break;
        case PronounRule::ParticipleLabels:
            if (t == 28) PersonForms[1] = "nud-part.";
            if (t == 29) PersonForms[1] = "tud-part.";
            break;
        case PronounRule::FillBelow20:
            // pronounCount may exceed 6; Fill caps it at 8. At tense 20 and above the entries left
            // by BuildPronouns stay.
            if (t < 20) Fill(false, p.pronounCount);
            break;
        case PronounRule::FillBelow20ElseClear:
            if (t < 20)
                Fill(false, p.pronounCount);
            else
                Clear();
            break;
        case PronounRule::ClearAt9:
            if (t == 9) Clear();
            break;
        case PronounRule::ImpersonalHet:
            // A single 'I' anywhere in the rule string is enough; only entry 3 is then left, set
            // to "het".
            if (rec_.RuleString.find('I') != std::string::npos) {
                Clear();
                PersonForms[3] = "het";
            }
            break;
        case PronounRule::SecondPluralByOption:
            // Applies only when the variant option points at the value 2.
            if (p.pronounVariant && *p.pronounVariant == 2) PersonForms[5] = "I";
            break;
        case PronounRule::FillUnlessInfinitive:
            // For tenses above 20 this refills the six entries that BuildPronouns cleared, using
            // the alternate set for reflexive verbs.
            if (t != 20) Fill(rec_.Reflexive != 0, 6);
            break;
        case PronounRule::VowelChoiceParticle:
            if (t == 0 || t == 2 || t == 4) {
                // The alternate set is chosen when the forms do NOT start with a vowel, which is
                // the opposite of VowelChoiceSet.
                Fill(!FirstIsVowel(), 6);
            } else if (t == 10 || t == 15) {
                Fill(true, 6);
            } else if (t == 7) {
                Fill(true, 6);
                PersonForms[1] = "mwen";
            } else if (t != 8 && t != 20) {
                Fill(false, 6);
            }
            break;
        case PronounRule::ImperativeOu:
            if (t == 8) {
                Clear();
                PersonForms[5] = "ou";
            }
            break;
        case PronounRule::ImperativeCleared:
            if (t == 8) Clear();
            break;
        case PronounRule::PastParticleL:
            if (t == 2) PersonForms[3] += "l";
            if (t == 8) Clear();
            break;
        case PronounRule::VowelChoiceSet:
            // The alternate set is chosen when the forms start with a vowel; tenses 8 and 20 are
            // left untouched.
            if (t < 20 && t != 8)
                Fill(FirstIsVowel(), 6);
            else if (t > 20)
                Fill(false, 6);
            break;
        case PronounRule::ClauseLabels: {
            // Slash-separated lists read with 1-based GetField; kMain has six labels and
            // kDependent has eight, so tense 1 writes entries 7 and 8 as well.
            static constexpr std::string_view kMain =
                "Usitative/Past/Present/Future/Imperative/Irrealis/";
            static constexpr std::string_view kDependent =
                "ImperfSS/ImperfDS/PerfSS/PerfDS/PurpSS/PurpDS/Intentive/Might/";
            if (t == 0)
                for (int i = 1; i <= 6; ++i) PersonForms[i] = con_triv::GetField(kMain, i);
            if (t == 1)
                for (int i = 1; i <= 8; ++i) PersonForms[i] = con_triv::GetField(kDependent, i);
            break;
        }
        case PronounRule::ScriptColumn:
            ScriptColumn(true);
            break;
        case PronounRule::ByField:
            // ScriptColumn is called without script, so for 41 to 99 each person gets a pronoun
            // only where its form field is non-empty.
            if (t >= 41 && t <= 99) ScriptColumn(false);
            break;
        case PronounRule::Cleared:
            Clear();
            break;
        case PronounRule::MarkedCompound:
            // An entry that was empty becomes the bare marker.
            if (t >= 10 && t <= 19)
                for (int i = 1; i <= 6; ++i)
                    PersonForms[i] = std::string(kScriptMarker) + PersonForms[i];
            break;
        case PronounRule::MarkedCompoundFill:
            // Below 10 the entries hold plain pronouns; 10 to 19 are refilled with the marker in
            // front; tenses from 20 keep what BuildPronouns left.
            if (t < 10) {
                Fill(false, 6);
            } else if (t <= 19) {
                for (int i = 1; i <= 6; ++i)
                    PersonForms[i] = std::string(kScriptMarker) + Entry(false, i);
            }
            break;
        case PronounRule::FiniteLabels:
            if (t == 0) {
                Fill(false, 6);
            } else if (t == 1) {
                PersonForms[1] = "Preterite";
            } else if (t == 2) {
                Fill(true, 6);
            } else if (t == 8) {
                PersonForms[1] = "Imperative I";
                PersonForms[2] = "Imperative II";
            } else {
                // Only entry 1 is emptied; entries 2 to 6 keep their defaults, or stay cleared
                // above 19.
                PersonForms[1] = "";
            }
            break;
        case PronounRule::FillFrom100:
            if (t >= 100 && t <= 200) Fill(false, 6);
            break;
        case PronounRule::NumberedLabels:
            NumberedLabels();
            break;
    }
}

}  // namespace

// Clears all eight entries, writes six defaults (the alternate set for reflexive verbs), empties 1
// to 6 for tenses above 19, and then lets the language's rule adjust them.
std::string BuildPronouns(TVerbRecord rec, uint16_t tense, std::string_view forms) {
    // The forms may be a view of WorkText, where the result is built.
    const std::string ownForms(forms);
    // The object views ownForms, not forms, so it stays valid after WorkText is cleared below.
    const Pronouns pronouns(rec, tense, ownForms);

    Pronouns::Clear();
    pronouns.Fill(rec.Reflexive != 0, 6);
    if (tense > 19) Pronouns::ClearSix();
    pronouns.Apply(ProfileOf(rec.Language));

    // One field per field of the forms; entries exist for eight persons only.
    std::string& out = con_triv::WorkText;
    // This is why forms had to be copied first: clearing would change the text a view of WorkText
    // reads.
    out.clear();
    const int fields = con_triv::FieldCount(ownForms);
    for (int i = 1; i <= fields; ++i) {
        // Example: if FieldCount gives 10, the output is entries 1 to 8 each followed by '/', then
        // two bare '/'.
        if (i <= kPersons) out += PersonForms[i];
        out += '/';
    }
    // Returns a copy; WorkText keeps the same text until its next use.
    return out;
}

}  // namespace Taivuta
