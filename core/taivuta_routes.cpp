// Unit Taivuta: the routing of a tense index to one dispatcher with its flags.
#include <string>

#include "core/con_triv.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/taivuta_internal.h"

namespace Taivuta {

namespace {

// The language's own route of an index, else the shared one of 0 to 32; null past both.
const IndexRoute* FindRoute(const RoutingProfile& profile, uint16_t tense) {
    // Ranges are inclusive, and the first route whose range holds the tense wins, so an earlier
    // route shadows any later overlapping one.
    for (std::size_t i = 0; i < profile.routeCount; ++i) {
        const IndexRoute& r = profile.routes[i];
        if (tense >= r.first && tense <= r.last) return &r;
    }
    return DefaultRoute(tense);
}

// Compound and Variant are written into rec and stay set after the call, which later steps such as
// PluperfectThenExtra reset themselves.
std::string Dispatched(const IndexRoute& r, TVerbRecord& rec) {
    rec.Compound = r.compound;
    rec.Variant = r.variant;
    return RunOperation(r.op, rec);
}

// One field per step: the extra forms with the step's Variant and option value.
std::string ExtraFormFields(const IndexRoute& r, TVerbRecord& rec) {
    // Both fields start at zero; only Variant then changes per step.
    rec.Compound = 0;
    rec.Variant = 0;
    std::string result;
    for (uint8_t i = 0; i < r.stepCount; ++i) {
        rec.Variant = r.steps[i].variant;
        std::string forms;
        if (r.option) {
            // The guard lives only for this block, around the BuildExtraForms call of one step.
            lexano::ForcedOption forced(*r.option, r.steps[i].optionValue);
            forms = BuildExtraForms(rec, "");
        } else {
            forms = BuildExtraForms(rec, "");
        }
        // Only field r.field of each step's forms is kept, so the result has stepCount fields.
        result += con_triv::GetField(forms, r.field);
        result += '/';
    }
    return result;
}

std::string NumberedParticiples(TVerbRecord& rec) {
    std::string result;
    // Variant 0 and then variant 1, each with numbers 1 to 3, giving six results joined with no
    // separator added here.
    for (uint8_t variant = 0; variant <= 1; ++variant) {
        rec.Variant = variant;
        for (uint8_t number = 1; number <= 3; ++number) result += BuildPastParticiple(rec, number);
    }
    return result;
}

// Six fields: field i of a literal list, a joining text and one further form.
std::string ListWith(std::string_view list, std::string_view joint, std::string_view form) {
    std::string result;
    for (int i = 1; i <= 6; ++i) {
        // Example: list "a/b/c/d/e/f/", joint " " and form "x" give "a x/b x/c x/d x/e x/f x/".
        result += con_triv::GetField(list, i);
        result += joint;
        result += form;
        result += '/';
    }
    return result;
}

std::string PrefixedFields(const IndexRoute& r, TVerbRecord& rec) {
    // Markers are stripped before r.text is put in front of each of the first six fields.
    const std::string forms = con_triv::StripMarkers(Dispatched(r, rec));
    std::string result;
    for (int i = 1; i <= 6; ++i) {
        result += r.text;
        result += con_triv::GetField(forms, i);
        result += '/';
    }
    return result;
}

std::string ListWithInfinitive(const IndexRoute& r, TVerbRecord& rec) {
    std::string infinitive = con_triv::GetField(Dispatched(r, rec), 1);
    // Example: drop 2 and dropReflexive 3 on a reflexive verb erase the first 5 characters.
    const std::size_t drop = r.drop + (rec.Reflexive ? r.dropReflexive : 0);
    infinitive.erase(0, drop);  // erase clamps on a short form
    return ListWith(r.text, " ", infinitive);
}

// The module's own tense numbering; only numbers of the ranges it knows reach it.
std::string ByNumber(const IndexRoute& r, TVerbRecord& rec, uint16_t tense) {
    const lexano::LanguageModule* module = lexano::FindModule(rec.Language);
    if (!module || !module->byIndex) return std::string();
    // Only sets Compound; without setCompound the value already in rec stays.
    if (r.setCompound) rec.Compound = 1;
    // Example: tense 45 with offset 40 reaches the module as number 5.
    const uint16_t number = static_cast<uint16_t>(tense - r.offset);
    std::string forms = module->byIndex(rec, number);
    if (r.route == Route::ByNumberMarked)
        forms = con_triv::MarkMissingForms(rec.RuleString, static_cast<uint8_t>(number), forms);
    return forms;
}

std::string ByGroupAndVariant(TVerbRecord& rec, uint16_t tense) {
    const lexano::LanguageModule* module = lexano::FindModule(rec.Language);
    if (!module || !module->groupVariantByIndex) return std::string();
    const int d = tense - 31;
    // Four variants per group starting at 31: tense 38 gives d = 7, so group 2 and variant 4.
    return module->groupVariantByIndex(rec, d / 4 + 1, d % 4 + 1, tense);
}

std::string RunRoute(const IndexRoute& r, TVerbRecord& rec, uint16_t tense) {
    switch (r.route) {
        case Route::Nothing:
            return std::string();
        case Route::Dispatch:
            if (r.option) {
                // The option is forced only while Dispatched runs.
                lexano::ForcedOption forced(*r.option, r.optionValue);
                return Dispatched(r, rec);
            }
            return Dispatched(r, rec);
        case Route::PluperfectThenExtra: {
            // The dispatched forms are handed to BuildExtraForms only after Compound and Variant
            // are reset to zero.
            const std::string forms = Dispatched(r, rec);
            rec.Compound = 0;
            rec.Variant = 0;
            return BuildExtraForms(rec, forms);
        }
        case Route::DictionaryForm: {
            const lexano::LanguageModule* module = lexano::FindModule(rec.Language);
            return module ? Call(module->dictionaryForm, rec) : std::string();
        }
        case Route::NumberedParticiples:
            return NumberedParticiples(rec);
        case Route::PrefixedFields:
            return PrefixedFields(r, rec);
        case Route::ListWithParticiple:
            return ListWith(r.text, r.text2, con_triv::GetField(Dispatched(r, rec), 1));
        case Route::ListWithInfinitive:
            return ListWithInfinitive(r, rec);
        case Route::ExtraFormFields:
            return ExtraFormFields(r, rec);
        case Route::ByGroupAndVariant:
            return ByGroupAndVariant(rec, tense);
        case Route::ByNumber:
        case Route::ByNumberMarked:
            return ByNumber(r, rec, tense);
    }
    // Reached only by a route value outside the listed cases, which yields an empty result.
    return std::string();
}

}  // namespace

// Takes rec as const, so Compound and Variant must already have been set by the caller;
// PastParticiple passes number 0.
std::string RunOperation(Op op, const TVerbRecord& rec) {
    switch (op) {
        case Op::None:
            return std::string();
        case Op::Present:
            return ConjugatePresent(rec);
        case Op::Past:
            return ConjugatePast(rec);
        case Op::Preterite:
            return ConjugatePreterite(rec);
        case Op::Future:
            return ConjugateFuture(rec);
        case Op::Conditional:
            return ConjugateConditional(rec);
        case Op::Pluperfect:
            return ConjugatePluperfect(rec);
        case Op::Imperative:
            return ConjugateImperative(rec);
        case Op::Infinitive:
            return BuildInfinitive(rec);
        case Op::Gerund:
            return BuildGerund(rec);
        case Op::PastParticiple:
            return BuildPastParticiple(rec, 0);
        case Op::PresentParticiple:
            return BuildPresentParticiple(rec);
        case Op::ExtraForms:
            return BuildExtraForms(rec, "");
    }
    return std::string();
}

std::string GetTenseForms(const TVerbRecord& rec, uint16_t tense) {
    // Routes write Compound and Variant into the record, so they work on a copy and the caller's
    // record stays unchanged.
    TVerbRecord copy = rec;
    // Index 19 goes by the language of the request under way.
    const uint8_t language = tense == 19 ? con_triv::CurrentLanguage : rec.Language;
    const IndexRoute* route = FindRoute(ProfileOf(language), tense);
    // A tense with no route gives an empty result.
    return route ? RunRoute(*route, copy, tense) : std::string();
}

}  // namespace Taivuta
