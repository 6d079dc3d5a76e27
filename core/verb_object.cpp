/*
 * Implements the lexano.verb object. Each Iverb getter runs its body through Member, which takes
 * the library mutex, empties the out value and turns exceptions into failure statuses with error
 * information. Text arguments are narrowed to code page 1252 before they reach the conjugation
 * core. Results are widened back either through code page 1252 or through the language's wide-text
 * rules. Each object holds the shared context from construction to destruction and is counted in
 * ConjugatorCounter for that whole span. The option setters write process-wide option bytes under
 * the same mutex, so every object sees a change made through any one of them.
 */
#include "core/verb_object.h"

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "core/con_triv.h"
#include "core/errors.h"
#include "core/lemmator_unit.h"
#include "core/lexano_tensenames.h"
#include "core/lexano_translationreader.h"
#include "core/lexano_unicode.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/verb_lexano4.h"
#include "platform/codepage.h"
#include "platform/errorinfo.h"

namespace lexano {

namespace {

// Source name attached to every error-information record raised here.
constexpr char16_t kSource[] = u"lexano.verb";

// Records the message, widened from code page 1252, as the error information and passes the status
// through, so a catch clause can return Fail(...) directly.
HRESULT Fail(HRESULT status, const char* message) {
    plat::SetErrorInfo(kSource, plat::WidenCp1252(message));
    return status;
}

// Runs one member: holds the library mutex, stores the body's value into *result on success,
// and turns every exception into a failure status with error information (the out value
// then stays empty).
template <class Out, class Body>
HRESULT Member(Out* result, Body&& body) {
    // A null out pointer fails with E_POINTER before the lock is taken, so the body never runs.
    if (!result) return plat::E_POINTER;
    *result = Out{};
    // Every body runs under the one library mutex. The core, the options and the shared context
    // are touched by one caller at a time. A body must not call another Member-wrapped member,
    // because re-locking a std::mutex from the thread that owns it is undefined.
    std::lock_guard<std::mutex> lock(LibraryMutex());
    try {
        *result = body();
        return plat::S_OK;
    } catch (const ComError& e) {
        // A ComError with a failure status keeps that status. One carrying a success status
        // becomes E_UNEXPECTED, so a caught error never reports success.
        return Fail(plat::Failed(e.Status()) ? e.Status() : plat::E_UNEXPECTED, e.what());
    } catch (const std::bad_alloc&) {
        // Caught before std::exception so an allocation failure gets its fixed message.
        return Fail(plat::E_UNEXPECTED, "Out of memory");
    } catch (const std::exception& e) {
        return Fail(plat::E_UNEXPECTED, e.what());
    } catch (...) {
        return Fail(plat::E_UNEXPECTED, "Unexpected failure");
    }
}

std::string Narrow(const WideString& text) {
    return plat::NarrowCp1252(text);
}

// The path is the folder string followed directly by the file name, so LibraryFolder() must end in
// a separator.
void ReloadOptions() {
    TOptions::Load(LibraryFolder() + "lexano.ini");
}

// The forms of a tense, or one person's field of them.
std::string FormsOf(const WideString& verb, int32_t langid, int32_t tenseid, int32_t personid,
                    bool wantPronouns) {
    // tenseid is cut to 16 bits: -1 becomes 65535.
    std::string forms =
        Taivuta::Inflect(langid, static_cast<uint16_t>(tenseid), Narrow(verb), wantPronouns);
    // A personid of 0 or below returns the whole tense; a positive personid picks that field of
    // it, e.g. 2 gives the second field.
    if (personid > 0) forms = con_triv::GetField(forms, personid);
    return forms;
}

// The setters store the low byte of their argument, or 1/0 for the Boolean options.
HRESULT SetLowByte(uint8_t& option, int32_t value) {
    // Keeps only the low byte: 0x1234 is stored as 0x34, and -1 as 255.
    std::lock_guard<std::mutex> lock(LibraryMutex());
    option = static_cast<uint8_t>(value & 0xFF);
    return plat::S_OK;
}

HRESULT SetFlag(uint8_t& option, int32_t value) {
    std::lock_guard<std::mutex> lock(LibraryMutex());
    // Any non-zero value, such as 2 or -1, is stored as 1.
    option = value != 0 ? 1 : 0;
    return plat::S_OK;
}

VARIANT_BOOL Bool(bool value) {
    return value ? plat::VARIANT_TRUE : plat::VARIANT_FALSE;
}

}  // namespace

// Heap-allocated and never freed, so the counter stays valid for objects released during static
// destruction.
plat::ServerCounter& ConjugatorCounter() {
    static plat::ServerCounter* counter = new plat::ServerCounter;
    return *counter;
}

// The context is acquired under the library mutex; the object is counted only after that succeeds.
Tverb::Tverb() {
    std::lock_guard<std::mutex> lock(LibraryMutex());
    context_ = SharedContext::Acquire();
    ConjugatorCounter().Add();
}

// The context is dropped under the mutex, but the counter is decremented after the lock is
// released.
Tverb::~Tverb() {
    {
        std::lock_guard<std::mutex> lock(LibraryMutex());
        context_.reset();
    }
    ConjugatorCounter().Remove();
}

// All three identifiers yield the same Iverb pointer with one AddRef; any other identifier sets
// *out to null.
HRESULT Tverb::QueryInterface(const plat::IID& iid, void** out) {
    if (!out) return plat::E_POINTER;
    if (iid == plat::IID_IUnknown || iid == plat::IID_IDispatch || iid == IID_Iverb) {
        *out = static_cast<Iverb*>(this);
        AddRef();
        return plat::S_OK;
    }
    *out = nullptr;
    return plat::E_NOINTERFACE;
}

uint32_t Tverb::AddRef() {
    return refs_.Increment();
}

// Once the count reaches zero the object is deleted, and the caller must not touch it again.
uint32_t Tverb::Release() {
    uint32_t left = refs_.Decrement();
    if (left == 0) delete this;
    return left;
}

// Hands out the static member table; no reference counting is involved.
HRESULT Tverb::GetTypeInfo(const plat::InterfaceInfo** info) {
    if (!info) return plat::E_POINTER;
    *info = &IverbInfo();
    return plat::S_OK;
}

HRESULT Tverb::GetIDsOfNames(std::u16string_view name, plat::DISPID* id) {
    return plat::DispatchGetIDsOfNames(IverbInfo(), name, id);
}

// Dispatch goes through IverbInfo(), whose adapters call the Iverb members with coerced arguments.
HRESULT Tverb::Invoke(plat::DISPID id, uint16_t flags, const std::vector<plat::Variant>& args,
                      plat::Variant* result, plat::ExcepInfo* excep) {
    return plat::DispatchInvoke(IverbInfo(), static_cast<Iverb*>(this), id, flags, args, result,
                                excep);
}

// Reloads the options, then widens through the language's wide-text rules (selected by langid).
HRESULT Tverb::GetInflectionW(const WideString& verb, int32_t langid, int32_t tenseid,
                              int32_t personid, WideString* result) {
    return Member(result, [&] {
        ReloadOptions();
        return lexano_unicode::ToWideString(langid,
                                            FormsOf(verb, langid, tenseid, personid, false));
    });
}

// Same as GetInflectionW, but widened through code page 1252 regardless of language.
HRESULT Tverb::GetInflection(const WideString& verb, int32_t langid, int32_t tenseid,
                             int32_t personid, WideString* result) {
    return Member(result, [&] {
        ReloadOptions();
        return plat::WidenCp1252(FormsOf(verb, langid, tenseid, personid, false));
    });
}

// Requests the forms with pronouns and, unlike the two inflection members, does not reload the
// options first.
HRESULT Tverb::GetPronoun(const WideString& verb, int32_t langid, int32_t tenseid, int32_t personid,
                          WideString* result) {
    return Member(result, [&] {
        return lexano_unicode::ToWideString(langid, FormsOf(verb, langid, tenseid, personid, true));
    });
}

// Returns an empty string when no morphology is available. Each guess is followed by CRLF, so
// guesses "a" and "b" give "a\r\nb\r\n", trailing CRLF included.
HRESULT Tverb::GetInfinitive(const WideString& inflected, int32_t langid, WideString* result) {
    return Member(result, [&] {
        if (!context_->MorphologyAvailable()) return WideString();
        std::vector<std::string> lines;
        lemmator_unit::GuessInfinitives(context_->Morpho(), langid, Narrow(inflected), lines);
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        return plat::WidenCp1252(text);
    });
}

HRESULT Tverb::VerbExists(const WideString& verb, int32_t langid, VARIANT_BOOL* result) {
    return Member(result, [&] { return Bool(Verb_lexano4::VerbInDatabase(langid, Narrow(verb))); });
}

HRESULT Tverb::GetVerbType(const WideString& verb, int32_t langid, int32_t* result) {
    return Member(result,
                  [&] { return static_cast<int32_t>(Taivuta::GetVerbType(langid, Narrow(verb))); });
}

HRESULT Tverb::GetFootnote(const WideString& verb, int32_t langid, int32_t* result) {
    return Member(result,
                  [&] { return static_cast<int32_t>(Taivuta::GetFootnote(langid, Narrow(verb))); });
}

// Scans entries 1..n and compares the absolute type, so entries stored with type -3 or 3 both
// match typeid_ 3. A count of 0 or below means no limit. For example, with types [3, -3, 5],
// typeid_ 3 and count 1, only the first verb is returned.
HRESULT Tverb::GetVerbsofsametype(int32_t langid, int32_t typeid_, int32_t count,
                                  WideString* result) {
    return Member(result, [&] {
        // A wide counter over the validated count: the loop always ends.
        const int64_t n = Verb_lexano4::VerbCountOf(langid);
        std::string list;
        int64_t found = 0;
        for (int64_t i = 1; i <= n; ++i) {
            if (std::abs(Verb_lexano4::VerbTypeAt(langid, static_cast<int>(i))) != typeid_)
                continue;
            try {
                std::string ruleText, verb;
                int type = 0;
                Verb_lexano4::ReadVerbEntry(langid, static_cast<int>(i), ruleText, type, verb);
                list += verb + ";";
            } catch (const std::exception&) {
                break;  // the verbs collected so far are the answer
            }
            ++found;
            // found is incremented before the check, so count 2 stops right after the second
            // match.
            if (count > 0 && found >= count) break;
        }
        // Drops the separator after the last verb: "a;b;" becomes "a;b".
        if (!list.empty()) list.pop_back();
        return plat::WidenCp1252(list);
    });
}

HRESULT Tverb::GetVerbCount(int32_t langid, int32_t* result) {
    return Member(result, [&] { return static_cast<int32_t>(Verb_lexano4::VerbCountOf(langid)); });
}

HRESULT Tverb::GetVerb(int32_t langid, int32_t id, WideString* result) {
    return Member(result, [&] {
        // id is cut to 16 bits: 65537 reads entry 1.
        return plat::WidenCp1252(Verb_lexano4::VerbAt(langid, static_cast<uint16_t>(id)));
    });
}

HRESULT Tverb::GetLanguageName(int32_t langid, WideString* result) {
    return Member(result, [&] {
        return plat::WidenCp1252(Verb_lexano4::LanguageNameOf(static_cast<uint16_t>(langid)));
    });
}

HRESULT Tverb::GetTranslation(int32_t langid, int32_t LangId2, const WideString& verb,
                              WideString* result) {
    return Member(result, [&] {
        // A reader is built for each call from the library folder; if it is not available, the
        // result is an empty string.
        lexano_translationreader::TTranslationReader reader(LibraryFolder());
        if (!reader.Available()) return WideString();
        return plat::WidenCp1252(reader.Lookup(langid, LangId2, Narrow(verb), false));
    });
}

HRESULT Tverb::DataBaseisopen(VARIANT_BOOL* result) {
    // Any non-negative status counts as open.
    return Member(result, [&] { return Bool(context_->DataBaseStatus() >= 0); });
}

HRESULT Tverb::GetTenseNames(int32_t langid, WideString* result) {
    return Member(result, [&] {
        lexano_tensenames::TTenseNames names;
        return plat::WidenCp1252(names.GetTenseNames(static_cast<uint16_t>(langid)));
    });
}

HRESULT Tverb::MorphologyExists(VARIANT_BOOL* result) {
    return Member(result, [&] { return Bool(context_->MorphologyAvailable()); });
}

using namespace con_triv;

// Each setter calls SetLowByte or SetFlag. The option it writes is the one in its body, which does
// not always match the member name: optLEsp_archaic writes OptEspSubjFuturo.
HRESULT Tverb::Set_optLEsp_voseo(int32_t v) {
    return SetLowByte(OptEspVoseo, v);
}
HRESULT Tverb::Set_optLEsp_archaic(int32_t v) {
    return SetFlag(OptEspSubjFuturo, v);
}
HRESULT Tverb::Set_optLEsp_pronoun(int32_t v) {
    return SetFlag(OptEspShowPronoun, v);
}
HRESULT Tverb::Set_optLPor_brazil(int32_t v) {
    return SetLowByte(OptPorBrazil, v);
}
HRESULT Tverb::Set_optLPor_archaic(int32_t v) {
    return SetFlag(OptPorArcaico, v);
}
HRESULT Tverb::Set_optLPor_ter(int32_t v) {
    return SetFlag(OptPorAuxiliarTer, v);
}
HRESULT Tverb::Set_optLPor_pronoun(int32_t v) {
    return SetFlag(OptPorShowPronoun, v);
}
HRESULT Tverb::Set_OptLLat_pronoun(int32_t v) {
    return SetFlag(OptLatShowPronoun, v);
}
HRESULT Tverb::Set_OptLSuo_2inf(int32_t v) {
    return SetLowByte(OptSuoInfinitive2, v);
}
HRESULT Tverb::Set_OptLSuo_3inf(int32_t v) {
    return SetLowByte(OptSuoInfinitive3, v);
}
HRESULT Tverb::Set_OptLSuo_4inf(int32_t v) {
    return SetLowByte(OptSuoInfinitive4, v);
}
HRESULT Tverb::Set_OptLSuo_imperative(int32_t v) {
    return SetLowByte(OptSuoImperative4, v);
}
// The optative setter writes the flag OptSuoImperative5, while the imperative setter stores a byte
// into OptSuoImperative4.
HRESULT Tverb::Set_OptLSuo_optative(int32_t v) {
    return SetFlag(OptSuoImperative5, v);
}
HRESULT Tverb::Set_OptLSuo_pronoun(int32_t v) {
    return SetFlag(OptSuoShowPronoun, v);
}
HRESULT Tverb::Set_OptLEng_norm(int32_t v) {
    return SetLowByte(OptEngNorm, v);
}
HRESULT Tverb::Set_OptLSve_archaism(int32_t v) {
    return SetLowByte(OptSveGamlaFormer, v);
}
HRESULT Tverb::Set_OptLSve_conjunctive(int32_t v) {
    return SetFlag(OptSveKonjunktiv, v);
}
HRESULT Tverb::Set_OptLGal_2sg1(int32_t v) {
    return SetFlag(OptGal2Sg1, v);
}
HRESULT Tverb::Set_OptLGal_2sg2(int32_t v) {
    return SetFlag(OptGal2Sg2, v);
}
HRESULT Tverb::Set_OptLGal_2sg3(int32_t v) {
    return SetFlag(OptGal2Sg3, v);
}
HRESULT Tverb::Set_OptLGal_2sg4(int32_t v) {
    return SetFlag(OptGal2Sg4, v);
}
HRESULT Tverb::Set_OptLGal_3sg1(int32_t v) {
    return SetFlag(OptGal3Sg1, v);
}
HRESULT Tverb::Set_OptLGal_2pl1(int32_t v) {
    return SetFlag(OptGal2Pl1, v);
}
HRESULT Tverb::Set_OptLGal_2pl2(int32_t v) {
    return SetFlag(OptGal2Pl2, v);
}
// The suffix option keeps a whole byte; the hyphen option just below is a 0/1 flag.
HRESULT Tverb::Set_OptLJiw_suffix(int32_t v) {
    return SetLowByte(OptJiwSuffix, v);
}
HRESULT Tverb::Set_OptLJiw_hyphen(int32_t v) {
    return SetFlag(OptJiwHyphen, v);
}
HRESULT Tverb::Set_OptLAll_archaism(int32_t v) {
    return SetFlag(OptAllArchaism, v);
}
HRESULT Tverb::Set_OptLAll_ArchaicParticiples(int32_t v) {
    return SetFlag(OptAllArchaicParticiples, v);
}
HRESULT Tverb::Set_OptLOcc_dialects(int32_t v) {
    return SetFlag(OptOccDialects, v);
}

}  // namespace lexano
