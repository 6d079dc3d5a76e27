// Eight threads on the conjugator at once: objects created and destroyed, conjugation,
// infinitive guessing, translations, option setters, and lexano.ini rewritten beneath them.
// Run under ThreadSanitizer in CI (build type Tsan), where a data race fails the test.
//
// The libraries and their data run from a private copy with a registry of its own, so that
// rewriting lexano.ini touches no file another test reads.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/iverb.h"
#include "platform/file.h"
#include "platform/registry.h"
#include "tests/platform/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 60;

class ThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Made());
        for (const char* name : {"libconjugator.so", "liblemmator.so", "verb.db", "lexano.ini",
                                 "trans.key", "trans.txt"}) {
            std::error_code ec;
            fs::copy_file(fs::path(LEXANO_BIN) / name, fs::path(folder_.Root()) / name, ec);
            ASSERT_FALSE(ec) << name << ": " << ec.message();
        }
        ASSERT_TRUE(plat::ReadWholeFile(folder_.Path("lexano.ini"), &ini_));
        ::setenv("PLATCOM_REGISTRY", folder_.Path("platcom.reg").c_str(), 1);
        for (const char* name : {"libconjugator.so", "liblemmator.so"})
            ASSERT_EQ(plat::RegisterServerLibrary(folder_.Path(name), false), plat::S_OK) << name;
    }

    static plat::ComPtr<lexano::Iverb> Create() {
        plat::ComPtr<lexano::Iverb> verb;
        plat::CreateObjectByName(lexano::kVerbProgId, lexano::IID_Iverb,
                                 verb.ReleaseAndGetVoidAddress());
        return verb;
    }

    platform_test::TempFolder folder_;
    std::string ini_;
};

TEST_F(ThreadTest, EightThreadsAgreeWithOneThread) {
    plat::ComPtr<lexano::Iverb> verb = Create();
    ASSERT_TRUE(verb);
    // The answers of one thread alone, which every thread must give as well.
    struct Inflection {
        std::u16string verb;
        int lang, tense;
        plat::WideString forms;
    } inflections[] = {
        {u"hablar", 1, 0, {}}, {u"gehen", 22, 0, {}}, {u"go", 20, 4, {}}, {u"olla", 10, 0, {}}};
    for (Inflection& i : inflections)
        ASSERT_EQ(verb->GetInflectionW(i.verb, i.lang, i.tense, 0, &i.forms), plat::S_OK);
    plat::WideString infinitive, translation;
    ASSERT_EQ(verb->GetInfinitive(u"hablamos", 1, &infinitive), plat::S_OK);
    ASSERT_EQ(verb->GetTranslation(1, 20, u"hablar", &translation), plat::S_OK);
    ASSERT_FALSE(inflections[0].forms.empty());
    ASSERT_FALSE(infinitive.empty());

    std::atomic<int> mismatches{0}, failures{0};
    // call() runs the member and gives its status; same() then judges its answer.
    const auto check = [&](auto call, auto same) {
        if (plat::Failed(call()))
            ++failures;
        else if (!same())
            ++mismatches;
    };
    std::vector<std::thread> threads;
    // Objects created and destroyed, each asked once.
    threads.emplace_back([&] {
        for (int r = 0; r < kRounds; ++r) {
            plat::ComPtr<lexano::Iverb> own = Create();
            if (!own) {
                ++failures;
                continue;
            }
            plat::VARIANT_BOOL open = plat::VARIANT_FALSE;
            check([&] { return own->DataBaseisopen(&open); },
                  [&] { return open == plat::VARIANT_TRUE; });
        }
    });
    // Conjugation, on the shared object and on objects of their own.
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&, t] {
            plat::ComPtr<lexano::Iverb> own = t == 0 ? verb : Create();
            for (int r = 0; r < kRounds; ++r) {
                for (const Inflection& i : inflections) {
                    plat::WideString forms;
                    check([&] { return own->GetInflectionW(i.verb, i.lang, i.tense, 0, &forms); },
                          [&] { return forms == i.forms; });
                }
            }
        });
    }
    // Guessing and translations.
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&, t] {
            plat::ComPtr<lexano::Iverb> own = t == 0 ? verb : Create();
            for (int r = 0; r < kRounds; ++r) {
                plat::WideString guess, text;
                check([&] { return own->GetInfinitive(u"hablamos", 1, &guess); },
                      [&] { return guess == infinitive; });
                check([&] { return own->GetTranslation(1, 20, u"hablar", &text); },
                      [&] { return text == translation; });
            }
        });
    }
    // Option setters of languages the checks above do not conjugate.
    threads.emplace_back([&] {
        for (int r = 0; r < kRounds; ++r) {
            const auto any = [] { return true; };
            check([&] { return verb->Set_OptLSuo_2inf(r % 3); }, any);
            check([&] { return verb->Set_optLPor_brazil(r % 4); }, any);
            check([&] { return verb->Set_OptLGal_2sg1(r % 2); }, any);
        }
    });
    // lexano.ini rewritten with the same options: replaced whole, then in place.
    threads.emplace_back([&] {
        const std::string path = folder_.Path("lexano.ini");
        for (int r = 0; r < kRounds; ++r) {
            if (r % 2 == 0)
                plat::WriteFileAtomically(path, ini_);
            else
                folder_.Write("lexano.ini", ini_);
            std::this_thread::yield();
        }
    });
    ASSERT_EQ(threads.size(), 8u);
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
