// The forms come from the conjugator itself, created through a registry of its own so that
// the run neither reads nor writes the build's registry, and does not need the evaluator
// (the conjugator then simply runs without it).
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/iverb.h"
#include "platform/codepage.h"
#include "platform/errorinfo.h"
#include "platform/registry.h"
#include "tools/mkrules/mkrules.h"

namespace mkrules {

namespace {

namespace fs = std::filesystem;

std::string Describe(plat::HRESULT hr) {
    plat::ErrorInfo info;
    char status[16];
    std::snprintf(status, sizeof status, "0x%08X", static_cast<unsigned>(hr));
    if (plat::GetErrorInfo(&info) && !info.description.empty())
        return plat::Utf16ToUtf8(info.description) + " (status " + status + ")";
    return std::string("status ") + status;
}

// The library and verb.db side by side in the work folder, with no lexano.ini: the
// conjugator reads its data from its own folder, and a missing options file gives every
// option its default, whatever the shipped lexano.ini says.
bool PrepareFolder(const ConjugatorRun& run, std::string* library, std::string* registry,
                   std::string* error) {
    std::error_code ec;
    const fs::path folder = fs::absolute(run.workFolder, ec);
    if (!ec) fs::create_directories(folder, ec);
    const fs::path copy = folder / fs::path(run.library).filename();
    if (!ec) fs::copy_file(run.library, copy, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::copy_file(run.verbDb, folder / "verb.db", fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::remove(folder / "lexano.ini", ec);
    if (!ec) fs::remove(folder / "mkrules.reg", ec);
    if (ec) {
        *error = "cannot prepare " + folder.string() + ": " + ec.message();
        return false;
    }
    *library = copy.string();
    *registry = (folder / "mkrules.reg").string();
    return true;
}

}  // namespace

bool CollectFromConjugator(const ConjugatorRun& run, RuleCollector& out, std::string* error) {
    std::string library, registry;
    if (!PrepareFolder(run, &library, &registry, error)) return false;
    ::setenv("PLATCOM_REGISTRY", registry.c_str(), 1);
    plat::HRESULT hr = plat::RegisterServerLibrary(library, false);
    if (plat::Failed(hr)) {
        *error = "cannot register " + library + ": " + Describe(hr);
        return false;
    }
    plat::ComPtr<lexano::Iverb> verb;
    hr = plat::CreateObjectByName(lexano::kVerbProgId, lexano::IID_Iverb,
                                  verb.ReleaseAndGetVoidAddress());
    if (plat::Failed(hr) || !verb) {
        *error = std::string("cannot create ") + lexano::kVerbProgId + ": " + Describe(hr);
        return false;
    }
    // The two options that lexano.ini does not hold: archaic alternatives and archaic
    // participles stay out of the rules.
    verb->Set_OptLAll_archaism(0);
    verb->Set_OptLAll_ArchaicParticiples(0);

    // A database the conjugator refused would give a table of the hand-written rules alone,
    // and an evaluator that silently guesses nothing for the conjugated languages.
    plat::VARIANT_BOOL open = plat::VARIANT_FALSE;
    if (plat::Failed(verb->DataBaseisopen(&open)) || open == plat::VARIANT_FALSE) {
        *error = run.verbDb + ": cannot be opened, or is not a whole verb database";
        return false;
    }

    int32_t verbsSeen = 0;
    for (const LanguageTenses& language : ConjugatedLanguages()) {
        int32_t count = 0;
        if (plat::Failed(verb->GetVerbCount(language.id, &count))) continue;
        verbsSeen += count;
        const auto before = out.Languages().find(language.id);
        const std::size_t rulesBefore = before == out.Languages().end() ? 0 : before->second.size();
        for (int32_t i = 1; i <= count; ++i) {
            plat::WideString infinitive;
            hr = verb->GetVerb(language.id, i, &infinitive);
            if (plat::Failed(hr) || infinitive.empty()) continue;
            const std::string infinitive8 = plat::NarrowCp1252(infinitive);
            for (const int tense : language.tenses) {
                plat::WideString forms;
                hr = verb->GetInflection(infinitive, language.id, tense, 0, &forms);
                if (plat::Failed(hr)) {
                    std::fprintf(stderr, "mkrules: warning: language %d, %s, tense %d: %s\n",
                                 language.id, plat::Cp1252ToUtf8(infinitive8).c_str(), tense,
                                 Describe(hr).c_str());
                    continue;
                }
                out.AddFormList(language.id, infinitive8, tense, plat::NarrowCp1252(forms));
            }
        }
        const auto after = out.Languages().find(language.id);
        if (count > 0 && (after == out.Languages().end() || after->second.size() == rulesBefore)) {
            *error = "language " + std::to_string(language.id) + ": " + std::to_string(count) +
                     " verbs in " + run.verbDb + " but not one rule from them";
            return false;
        }
    }
    if (verbsSeen == 0) {
        *error = run.verbDb + ": no verbs of any conjugated language";
        return false;
    }
    return true;
}

}  // namespace mkrules
