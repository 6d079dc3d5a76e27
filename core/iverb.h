// The automation interface of the class lexano.verb (dual: every member is reachable through
// this table of functions and late-bound through IDispatch by name, with the dispatch ids
// noted). Wide strings are UTF-16. On failure a member returns a failure status, sets the
// thread's error information (source "lexano.verb") and leaves its out value empty.
#pragma once

#include <cstdint>

#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/unknown.h"
#include "platform/variant.h"

namespace lexano {

using plat::HRESULT;
using plat::VARIANT_BOOL;
using plat::WideString;

// {75185647-E4E6-4C9A-A730-0E3B0365FAD2}
inline constexpr plat::GUID LIBID_lexano = {
    0x75185647, 0xe4e6, 0x4c9a, {0xa7, 0x30, 0x0e, 0x3b, 0x03, 0x65, 0xfa, 0xd2}};
// {8C350643-D558-4DC3-8FAC-490CCE1681B7}
inline constexpr plat::GUID IID_Iverb = {
    0x8c350643, 0xd558, 0x4dc3, {0x8f, 0xac, 0x49, 0x0c, 0xce, 0x16, 0x81, 0xb7}};
// {3B37CFAE-2172-42F5-9E6E-91AFE8FBC36B}
inline constexpr plat::GUID CLSID_verb = {
    0x3b37cfae, 0x2172, 0x42f5, {0x9e, 0x6e, 0x91, 0xaf, 0xe8, 0xfb, 0xc3, 0x6b}};

inline constexpr char kVerbProgId[] = "lexano.verb";

class Iverb : public plat::IDispatch {
public:
    // dispid 1
    virtual HRESULT GetInflectionW(const WideString& verb, int32_t langid, int32_t tenseid,
                                   int32_t personid, WideString* result) = 0;
    // dispid 2
    virtual HRESULT GetInfinitive(const WideString& inflected, int32_t langid,
                                  WideString* result) = 0;
    // dispid 3
    virtual HRESULT VerbExists(const WideString& verb, int32_t langid, VARIANT_BOOL* result) = 0;
    // dispid 5
    virtual HRESULT GetVerbType(const WideString& verb, int32_t langid, int32_t* result) = 0;
    // dispid 6
    virtual HRESULT GetPronoun(const WideString& verb, int32_t langid, int32_t tenseid,
                               int32_t personid, WideString* result) = 0;
    // dispid 7
    virtual HRESULT GetVerbsofsametype(int32_t langid, int32_t typeid_, int32_t count,
                                       WideString* result) = 0;
    // dispid 8
    virtual HRESULT GetFootnote(const WideString& verb, int32_t langid, int32_t* result) = 0;

    // The option setters, dispids 9 to 0x25 (property puts).
    virtual HRESULT Set_optLEsp_voseo(int32_t value) = 0;
    virtual HRESULT Set_optLEsp_archaic(int32_t value) = 0;
    virtual HRESULT Set_optLEsp_pronoun(int32_t value) = 0;
    virtual HRESULT Set_optLPor_brazil(int32_t value) = 0;
    virtual HRESULT Set_optLPor_archaic(int32_t value) = 0;
    virtual HRESULT Set_optLPor_ter(int32_t value) = 0;
    virtual HRESULT Set_optLPor_pronoun(int32_t value) = 0;
    virtual HRESULT Set_OptLLat_pronoun(int32_t value) = 0;
    virtual HRESULT Set_OptLSuo_2inf(int32_t value) = 0;
    virtual HRESULT Set_OptLSuo_3inf(int32_t value) = 0;
    virtual HRESULT Set_OptLSuo_4inf(int32_t value) = 0;
    virtual HRESULT Set_OptLSuo_imperative(int32_t value) = 0;
    virtual HRESULT Set_OptLSuo_optative(int32_t value) = 0;
    virtual HRESULT Set_OptLSuo_pronoun(int32_t value) = 0;
    virtual HRESULT Set_OptLEng_norm(int32_t value) = 0;
    virtual HRESULT Set_OptLSve_archaism(int32_t value) = 0;
    virtual HRESULT Set_OptLSve_conjunctive(int32_t value) = 0;
    virtual HRESULT Set_OptLGal_2sg1(int32_t value) = 0;
    virtual HRESULT Set_OptLGal_2sg2(int32_t value) = 0;
    virtual HRESULT Set_OptLGal_2sg3(int32_t value) = 0;
    virtual HRESULT Set_OptLGal_2sg4(int32_t value) = 0;
    virtual HRESULT Set_OptLGal_3sg1(int32_t value) = 0;
    virtual HRESULT Set_OptLGal_2pl1(int32_t value) = 0;
    virtual HRESULT Set_OptLGal_2pl2(int32_t value) = 0;
    virtual HRESULT Set_OptLJiw_suffix(int32_t value) = 0;
    virtual HRESULT Set_OptLJiw_hyphen(int32_t value) = 0;
    virtual HRESULT Set_OptLAll_archaism(int32_t value) = 0;
    virtual HRESULT Set_OptLAll_ArchaicParticiples(int32_t value) = 0;
    virtual HRESULT Set_OptLOcc_dialects(int32_t value) = 0;

    // dispid 0x26
    virtual HRESULT GetVerbCount(int32_t langid, int32_t* result) = 0;
    // dispid 0x27
    virtual HRESULT GetVerb(int32_t langid, int32_t id, WideString* result) = 0;
    // dispid 0x28
    virtual HRESULT GetLanguageName(int32_t langid, WideString* result) = 0;
    // dispid 0x29
    virtual HRESULT GetTranslation(int32_t langid, int32_t LangId2, const WideString& verb,
                                   WideString* result) = 0;
    // dispid 0x2a
    virtual HRESULT DataBaseisopen(VARIANT_BOOL* result) = 0;
    // dispid 0x2b
    virtual HRESULT GetTenseNames(int32_t langid, WideString* result) = 0;
    // dispid 0x2c
    virtual HRESULT MorphologyExists(VARIANT_BOOL* result) = 0;
    // dispid 0x2d
    virtual HRESULT GetInflection(const WideString& verb, int32_t langid, int32_t tenseid,
                                  int32_t personid, WideString* result) = 0;

protected:
    ~Iverb() = default;
};

}  // namespace lexano
