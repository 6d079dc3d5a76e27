// The member table of Iverb: names, dispatch ids, kinds and parameter types, with one
// adapter per member signature that calls the interface with already coerced arguments.
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/verb_object.h"

namespace lexano {

namespace {

using plat::MemberInfo;
using plat::MemberKind;
using plat::ParamType;
using plat::Variant;

// Long parameters read LongValue(); every other parameter type reads StringValue(), so a new
// parameter type would need a branch here.
template <class T>
decltype(auto) ArgValue(const Variant& v) {
    if constexpr (std::is_same_v<T, int32_t>)
        return v.LongValue();
    else
        return v.StringValue();
}

inline Variant ResultValue(const WideString& v) {
    return Variant::FromString(v);
}
inline Variant ResultValue(int32_t v) {
    return Variant::FromLong(v);
}
// Any non-zero VARIANT_BOOL becomes true.
inline Variant ResultValue(VARIANT_BOOL v) {
    return Variant::FromBool(v != 0);
}

// A property get: the last parameter of the member receives the value.
template <auto Member>
struct Get;
// Deduces the parameters from the member pointer. The last one is the out pointer and Out is its
// pointee. For GetVerbCount(int32_t, int32_t*), Params is (int32_t, int32_t*), Out is int32_t and
// args[0] is the only input.
template <class... P, HRESULT (Iverb::*Member)(P...)>
struct Get<Member> {
    using Params = std::tuple<P...>;
    using Out = std::remove_pointer_t<std::tuple_element_t<sizeof...(P) - 1, Params>>;

    // Builds indices 0..n-2, one for each input parameter.
    static HRESULT Invoke(void* self, const Variant* args, Variant* result) {
        return Call(static_cast<Iverb*>(self), args, result,
                    std::make_index_sequence<sizeof...(P) - 1>());
    }
    template <std::size_t... I>
    static HRESULT Call(Iverb* self, const Variant* args, Variant* result,
                        std::index_sequence<I...>) {
        (void)args;  // members without inputs
        // The result Variant is written only on success, so a failed call leaves *result as it
        // was.
        Out out{};
        // Inputs are read from args[I] in declaration order; args must hold one Variant per input.
        HRESULT hr = (self->*Member)(
            ArgValue<std::decay_t<std::tuple_element_t<I, Params>>>(args[I])..., &out);
        if (plat::Succeeded(hr) && result) *result = ResultValue(out);
        return hr;
    }
};

// A setter: one long, no value.
template <HRESULT (Iverb::*Member)(int32_t)>
HRESULT Put(void* self, const Variant* args, Variant*) {
    // Reads args[0] only, as a long; the setter returns no value.
    return (static_cast<Iverb*>(self)->*Member)(args[0].LongValue());
}

constexpr ParamType L = ParamType::Long;
constexpr ParamType S = ParamType::String;
constexpr ParamType B = ParamType::Bool;
constexpr ParamType N = ParamType::None;
constexpr MemberKind kGet = MemberKind::PropertyGet;
constexpr MemberKind kPut = MemberKind::PropertyPut;

// Builds a put entry with one long named "value" and no result, bound to Set_<name>.
// LEXANO_SETTER(OptLEng_norm, 0x17) binds id 0x17 to Iverb::Set_OptLEng_norm.
#define LEXANO_SETTER(name, id) \
    { #name, id, kPut, 1, {L }, {"value" }, N, &Put < &Iverb::Set_##name> }

// Each entry's count and type list must match the member's inputs (the out parameter excluded).
// The ids run 1 to 0x2d, and none uses 4.
const MemberInfo kMembers[] = {
    {"GetInflectionW",
     1,
     kGet,
     4,
     {S, L, L, L},
     {"verb", "langid", "tenseid", "personid"},
     S,
     &Get<&Iverb::GetInflectionW>::Invoke},
    {"GetInfinitive",
     2,
     kGet,
     2,
     {S, L},
     {"inflected", "langid"},
     S,
     &Get<&Iverb::GetInfinitive>::Invoke},
    {"VerbExists", 3, kGet, 2, {S, L}, {"verb", "langid"}, B, &Get<&Iverb::VerbExists>::Invoke},
    {"GetVerbType", 5, kGet, 2, {S, L}, {"verb", "langid"}, L, &Get<&Iverb::GetVerbType>::Invoke},
    {"GetPronoun",
     6,
     kGet,
     4,
     {S, L, L, L},
     {"verb", "langid", "tenseid", "personid"},
     S,
     &Get<&Iverb::GetPronoun>::Invoke},
    {"GetVerbsofsametype",
     7,
     kGet,
     3,
     {L, L, L},
     {"langid", "typeid", "count"},
     S,
     &Get<&Iverb::GetVerbsofsametype>::Invoke},
    {"GetFootnote", 8, kGet, 2, {S, L}, {"verb", "langid"}, L, &Get<&Iverb::GetFootnote>::Invoke},
    LEXANO_SETTER(optLEsp_voseo, 0x9),
    LEXANO_SETTER(optLEsp_archaic, 0xa),
    LEXANO_SETTER(optLEsp_pronoun, 0xb),
    LEXANO_SETTER(optLPor_brazil, 0xc),
    LEXANO_SETTER(optLPor_archaic, 0xd),
    LEXANO_SETTER(optLPor_ter, 0xe),
    LEXANO_SETTER(optLPor_pronoun, 0xf),
    LEXANO_SETTER(OptLLat_pronoun, 0x10),
    LEXANO_SETTER(OptLSuo_2inf, 0x11),
    LEXANO_SETTER(OptLSuo_3inf, 0x12),
    LEXANO_SETTER(OptLSuo_4inf, 0x13),
    LEXANO_SETTER(OptLSuo_imperative, 0x14),
    LEXANO_SETTER(OptLSuo_optative, 0x15),
    LEXANO_SETTER(OptLSuo_pronoun, 0x16),
    LEXANO_SETTER(OptLEng_norm, 0x17),
    LEXANO_SETTER(OptLSve_archaism, 0x18),
    LEXANO_SETTER(OptLSve_conjunctive, 0x19),
    LEXANO_SETTER(OptLGal_2sg1, 0x1a),
    LEXANO_SETTER(OptLGal_2sg2, 0x1b),
    LEXANO_SETTER(OptLGal_2sg3, 0x1c),
    LEXANO_SETTER(OptLGal_2sg4, 0x1d),
    LEXANO_SETTER(OptLGal_3sg1, 0x1e),
    LEXANO_SETTER(OptLGal_2pl1, 0x1f),
    LEXANO_SETTER(OptLGal_2pl2, 0x20),
    LEXANO_SETTER(OptLJiw_suffix, 0x21),
    LEXANO_SETTER(OptLJiw_hyphen, 0x22),
    LEXANO_SETTER(OptLAll_archaism, 0x23),
    LEXANO_SETTER(OptLAll_ArchaicParticiples, 0x24),
    LEXANO_SETTER(OptLOcc_dialects, 0x25),
    {"GetVerbCount", 0x26, kGet, 1, {L}, {"langid"}, L, &Get<&Iverb::GetVerbCount>::Invoke},
    {"GetVerb", 0x27, kGet, 2, {L, L}, {"langid", "id"}, S, &Get<&Iverb::GetVerb>::Invoke},
    {"GetLanguageName", 0x28, kGet, 1, {L}, {"langid"}, S, &Get<&Iverb::GetLanguageName>::Invoke},
    {"GetTranslation",
     0x29,
     kGet,
     3,
     {L, L, S},
     {"langid", "LangId2", "verb"},
     S,
     &Get<&Iverb::GetTranslation>::Invoke},
    {"DataBaseisopen", 0x2a, kGet, 0, {}, {}, B, &Get<&Iverb::DataBaseisopen>::Invoke},
    {"GetTenseNames", 0x2b, kGet, 1, {L}, {"langid"}, S, &Get<&Iverb::GetTenseNames>::Invoke},
    {"MorphologyExists", 0x2c, kGet, 0, {}, {}, B, &Get<&Iverb::MorphologyExists>::Invoke},
    {"GetInflection",
     0x2d,
     kGet,
     4,
     {S, L, L, L},
     {"verb", "langid", "tenseid", "personid"},
     S,
     &Get<&Iverb::GetInflection>::Invoke},
};

#undef LEXANO_SETTER

// The member count comes from the array size, so adding an entry needs no other change.
const plat::InterfaceInfo kIverbInfo{"Iverb", &IID_Iverb, kMembers,
                                     sizeof(kMembers) / sizeof(kMembers[0])};

}  // namespace

const plat::InterfaceInfo& IverbInfo() {
    return kIverbInfo;
}

}  // namespace lexano
