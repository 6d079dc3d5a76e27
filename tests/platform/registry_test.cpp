/*
 * Tests the class registry, a text file holding one tab-separated line per class whose path comes
 * from PLATCOM_REGISTRY. The fixture points that variable at a file in a fresh temporary folder
 * for each test and restores it afterwards. Through it the tests cover registering the test server
 * library and creating its object by CLSID or by name, and refusing libraries that must not be
 * loaded. They also check that malformed lines survive rewrites, that writes go through symbolic
 * links to their target, that entries are replaced by class or name, that bad entries are
 * rejected, that concurrent writers lose nothing, and the command-line registration tool.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/dispatch.h"
#include "platform/file.h"
#include "tests/platform/temp_folder.h"
#include "tests/platform_server/server_ids.h"

namespace {

using platform_test::TempFolder;

// Points the registry at a file of the test's own, and back when the test ends.
class RegistryTest : public ::testing::Test {
protected:
    // SetUp records whether the variable existed at all, so TearDown can unset it rather than
    // leave it set to an empty value.
    void SetUp() override {
        ASSERT_TRUE(dir_.Made());
        const char* previous = ::getenv("PLATCOM_REGISTRY");
        hadPrevious_ = previous != nullptr;
        if (previous) previous_ = previous;
        // The registry file is not created here; some tests expect it to be absent until the first
        // successful write.
        registry_ = dir_.Path("platcom.reg");
        ::setenv("PLATCOM_REGISTRY", registry_.c_str(), 1);
    }
    void TearDown() override {
        if (hadPrevious_)
            ::setenv("PLATCOM_REGISTRY", previous_.c_str(), 1);
        else
            ::unsetenv("PLATCOM_REGISTRY");
    }

    // A registry line for the test class with the given library path.
    std::string EntryLine(const std::string& library) const {
        // Fields in order: ProgID, CLSID, library path, threading model, type library, version.
        // The trailing newline lets lines be joined into a file.
        return std::string(platcom_test::kProgId) + "\t" +
               plat::GuidToString(platcom_test::kClsid) + "\t" + library + "\tApartment\t" +
               plat::GuidToString(platcom_test::kTypeLib) + "\t1.0\n";
    }
    // Only the result code matters; the object, if any, is released when the local ComPtr goes out
    // of scope.
    plat::HRESULT Create() const {
        plat::ComPtr<plat::IUnknown> object;
        return plat::CoCreateInstance(platcom_test::kClsid, nullptr, plat::IID_IUnknown,
                                      object.ReleaseAndGetVoidAddress());
    }
    // Writing i into Data1 gives each index its own CLSID, and the index also makes the ProgID and
    // the absolute library path distinct, so entries of different indexes never replace each
    // other.
    static plat::ClassRegistration Entry(int i) {
        plat::ClassRegistration e;
        e.progId = "test.class" + std::to_string(i);
        e.clsid = platcom_test::kClsid;
        e.clsid.Data1 = static_cast<uint32_t>(i);
        e.libraryPath = "/opt/lib" + std::to_string(i) + ".so";
        e.threadingModel = "Apartment";
        e.typeLibVersion = "1.0";
        return e;
    }

    TempFolder dir_;
    std::string registry_;
    bool hadPrevious_ = false;
    std::string previous_;
};

TEST_F(RegistryTest, PathComesFromTheEnvironment) {
    // With the variable set, its value is used unchanged; without it, the registry is platcom.reg
    // in the folder of the library that holds RegistryPath.
    EXPECT_EQ(plat::RegistryPath(), registry_);
    ::unsetenv("PLATCOM_REGISTRY");
    const std::string own = plat::RegistryPath();
    EXPECT_EQ(own, plat::ModuleFolderOf(reinterpret_cast<const void*>(&plat::RegistryPath)) +
                       "platcom.reg");
}

TEST_F(RegistryTest, RegisterCreateUnregister) {
    // The flag chooses unregistering; false registers every class the library reports.
    ASSERT_EQ(plat::RegisterServerLibrary(PLATCOM_TEST_SERVER, false), plat::S_OK);

    const std::vector<plat::ClassRegistration> entries = plat::ReadRegistry();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].progId, platcom_test::kProgId);
    EXPECT_EQ(entries[0].clsid, platcom_test::kClsid);
    EXPECT_EQ(entries[0].threadingModel, "Apartment");
    EXPECT_EQ(entries[0].typeLib, platcom_test::kTypeLib);
    EXPECT_EQ(entries[0].typeLibVersion, "1.0");
    char real[PATH_MAX];
    ASSERT_NE(::realpath(PLATCOM_TEST_SERVER, real), nullptr);
    // The library path is stored as its resolved absolute path, not as given, which is why the
    // expected value comes from realpath.
    EXPECT_EQ(entries[0].libraryPath, real);

    plat::CLSID clsid{};
    ASSERT_EQ(plat::CLSIDFromProgID("PlatcomTest.ANSWER", &clsid), plat::S_OK);
    EXPECT_EQ(clsid, platcom_test::kClsid);

    plat::ComPtr<plat::IDispatch> object;
    // Creation by name goes from the ProgID through the CLSID to the library, which must be loaded
    // for the object to be made.
    ASSERT_EQ(plat::CreateObjectByName(platcom_test::kProgId, plat::IID_IDispatch,
                                       object.ReleaseAndGetVoidAddress()),
              plat::S_OK);
    ASSERT_TRUE(object);
    plat::DISPID id = 0;
    ASSERT_EQ(object->GetIDsOfNames(u"answer", &id), plat::S_OK);
    plat::Variant result;
    // The test server's object answers the "answer" property through late binding with 42.
    ASSERT_EQ(object->Invoke(id, plat::DISPATCH_PROPERTYGET, {}, &result, nullptr), plat::S_OK);
    EXPECT_EQ(result.LongValue(), 42);
    object.Reset();

    plat::ComPtr<plat::IUnknown> outer;
    ASSERT_EQ(plat::CoCreateInstance(platcom_test::kClsid, nullptr, plat::IID_IUnknown,
                                     outer.ReleaseAndGetVoidAddress()),
              plat::S_OK);
    plat::ComPtr<plat::IUnknown> unknown;
    // Passing an outer object asks for aggregation, which this class refuses; the out pointer
    // stays null.
    EXPECT_EQ(plat::CoCreateInstance(platcom_test::kClsid, outer.Get(), plat::IID_IUnknown,
                                     unknown.ReleaseAndGetVoidAddress()),
              plat::CLASS_E_NOAGGREGATION);
    EXPECT_FALSE(unknown);

    // Once unregistered, each way to reach the class reports REGDB_E_CLASSNOTREG, and removing it
    // again gives S_FALSE rather than an error.
    ASSERT_EQ(plat::RegisterServerLibrary(PLATCOM_TEST_SERVER, true), plat::S_OK);
    EXPECT_TRUE(plat::ReadRegistry().empty());
    EXPECT_EQ(plat::CLSIDFromProgID(platcom_test::kProgId, &clsid), plat::REGDB_E_CLASSNOTREG);
    EXPECT_EQ(Create(), plat::REGDB_E_CLASSNOTREG);
    EXPECT_EQ(plat::CreateObjectByName(platcom_test::kProgId, plat::IID_IUnknown,
                                       unknown.ReleaseAndGetVoidAddress()),
              plat::REGDB_E_CLASSNOTREG);
    EXPECT_EQ(plat::UnregisterServerClass(platcom_test::kClsid), plat::S_FALSE);
}

TEST_F(RegistryTest, RefusesLibrariesItMustNotLoad) {
    char real[PATH_MAX];
    ASSERT_NE(::realpath(PLATCOM_TEST_SERVER, real), nullptr);
    const std::string server = real;
    const std::string folder = server.substr(0, server.rfind('/'));
    const std::string name = server.substr(server.rfind('/') + 1);
    const std::string platcom =
        plat::ModulePathOf(reinterpret_cast<const void*>(&plat::RegistryPath));

    struct Case {
        const char* what;
        std::string library;
    };
    // Every case must give CLASS_E_CLASSNOTAVAILABLE rather than "not registered": the entry is
    // found, but its library is refused. The last case is the platform library itself, which loads
    // but has no server entry point.
    const Case cases[] = {
        {"relative path, though the file is in the current folder", name},
        {"relative path with a folder", "./" + name},
        {"empty path", ""},
        {"missing file", dir_.Path("libmissing.so")},
        {"not a library", dir_.Write("libfake.so", "not an ELF file")},
        {"a library without the entry point", platcom},
    };
    char cwd[PATH_MAX];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    // In the server's own folder the bare name and "./name" both point at the real file, so only
    // the rule against relative paths can refuse them.
    ASSERT_EQ(::chdir(folder.c_str()), 0);
    for (const Case& c : cases) {
        // Each case replaces the whole registry with a single line for the test class.
        ASSERT_TRUE(plat::WriteFileAtomically(registry_, EntryLine(c.library)));
        EXPECT_EQ(Create(), plat::CLASS_E_CLASSNOTAVAILABLE) << c.what;
        plat::ComPtr<plat::IUnknown> object;
        EXPECT_EQ(plat::CreateObjectByName(platcom_test::kProgId, plat::IID_IUnknown,
                                           object.ReleaseAndGetVoidAddress()),
                  plat::CLASS_E_CLASSNOTAVAILABLE)
            << c.what;
        EXPECT_FALSE(object);
    }
    ASSERT_EQ(::chdir(cwd), 0);
}

TEST_F(RegistryTest, ReadersSkipMalformedLinesAndWritersKeepThem) {
    const std::string good = EntryLine("/opt/libgood.so");
    // Four malformed lines: no tabs, an empty ProgID, a truncated CLSID, and a seventh field.
    const std::string junk =
        "junk line\n"
        "\tno name\t{5C0E9F27-3A41-4B8D-9E62-0F1D7A3B2C94}\t/x.so\tApartment\t\t1.0\n"
        "bad.clsid\t{5C0E9F27}\t/x.so\tApartment\t\t1.0\n"
        "too.many\t" +
        plat::GuidToString(plat::IID_IUnknown) + "\t/x.so\tA\t\t1.0\textra\n";
    ASSERT_TRUE(
        plat::WriteFileAtomically(registry_, junk + good.substr(0, good.size() - 1) + "\r\n"));
    std::vector<plat::ClassRegistration> entries = plat::ReadRegistry();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].libraryPath, "/opt/libgood.so");
    EXPECT_EQ(entries[0].typeLibVersion, "1.0");

    ASSERT_EQ(plat::RegisterServerClass(Entry(1)), plat::S_OK);
    std::string text;
    ASSERT_TRUE(plat::ReadWholeFile(registry_, &text));
    // Adding an entry rewrites the file yet keeps the unreadable lines byte for byte at its start.
    EXPECT_EQ(text.substr(0, junk.size()), junk);
    EXPECT_EQ(plat::ReadRegistry().size(), 2u);
}

TEST_F(RegistryTest, ByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The mark sits directly before the first line's ProgID; a reader that kept it would not find
    // the class by name.
    ASSERT_TRUE(plat::WriteFileAtomically(registry_, "\xEF\xBB\xBF" + EntryLine("/opt/lib.so")));
    plat::CLSID clsid{};
    EXPECT_EQ(plat::CLSIDFromProgID(platcom_test::kProgId, &clsid), plat::S_OK);
    EXPECT_EQ(clsid, platcom_test::kClsid);
    // A writer keeps the entry (and drops the mark).
    ASSERT_EQ(plat::RegisterServerClass(Entry(1)), plat::S_OK);
    EXPECT_EQ(plat::ReadRegistry().size(), 2u);
}

// Registering through a symbolic link rewrites the file it points at, wherever the chain of
// links ends, and leaves the links as they were.
TEST_F(RegistryTest, RegistrationThroughASymbolicLinkUpdatesItsTarget) {
    ASSERT_EQ(::mkdir(dir_.Path("shared").c_str(), 0755), 0);
    const std::string target = dir_.Path("shared/platcom.reg");
    ASSERT_TRUE(plat::WriteFileAtomically(target, EntryLine("/opt/lib.so")));
    // registry_ points to shared/link.reg, which points to platcom.reg; each relative target
    // resolves against the folder of the link holding it, so the chain ends at the target file.
    ASSERT_EQ(::symlink("shared/link.reg", registry_.c_str()), 0);  // relative
    ASSERT_EQ(::symlink("platcom.reg", dir_.Path("shared/link.reg").c_str()), 0);

    // Both writes must land in the final target, and both links must still be links afterwards,
    // not regular files put in their place.
    ASSERT_EQ(plat::RegisterServerClass(Entry(1)), plat::S_OK);
    ASSERT_EQ(plat::UnregisterServerClass(platcom_test::kClsid), plat::S_OK);
    struct stat st;
    ASSERT_EQ(::lstat(registry_.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::lstat(dir_.Path("shared/link.reg").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    std::string text;
    ASSERT_TRUE(plat::ReadWholeFile(target, &text));
    EXPECT_NE(text.find("test.class1"), std::string::npos);
    EXPECT_EQ(text.find(platcom_test::kProgId), std::string::npos);  // unregistered
    // Reading follows the same chain, so only the entry added through the links remains.
    ASSERT_EQ(plat::ReadRegistry().size(), 1u);
    EXPECT_EQ(plat::ReadRegistry()[0].progId, "test.class1");

    // A link to nothing yet: the registry is made where it points; a loop is refused.
    const std::string dangling = dir_.Path("dangling.reg");
    ASSERT_EQ(::symlink("shared/new.reg", dangling.c_str()), 0);
    ::setenv("PLATCOM_REGISTRY", dangling.c_str(), 1);
    // The first write through a dangling link creates the file it names.
    ASSERT_EQ(plat::RegisterServerClass(Entry(2)), plat::S_OK);
    EXPECT_TRUE(plat::FileExists(dir_.Path("shared/new.reg")));
    const std::string loop = dir_.Path("loop.reg");
    ASSERT_EQ(::symlink("loop.reg", loop.c_str()), 0);
    ::setenv("PLATCOM_REGISTRY", loop.c_str(), 1);
    // A link pointing at itself never resolves, and writing through it fails with
    // REGDB_E_WRITEREGDB.
    EXPECT_EQ(plat::RegisterServerClass(Entry(3)), plat::REGDB_E_WRITEREGDB);
}

TEST_F(RegistryTest, ReplacesAnEntryOfTheSameClassOrName) {
    ASSERT_EQ(plat::RegisterServerClass(Entry(1)), plat::S_OK);
    ASSERT_EQ(plat::RegisterServerClass(Entry(2)), plat::S_OK);
    plat::ClassRegistration moved = Entry(1);
    moved.libraryPath = "/opt/moved.so";
    // Same CLSID with a new library path: the entry is replaced and stays first.
    ASSERT_EQ(plat::RegisterServerClass(moved), plat::S_OK);
    plat::ClassRegistration renamed = Entry(2);
    renamed.clsid.Data1 = 99;
    renamed.progId = "TEST.CLASS2";
    // A new CLSID under a ProgID differing only in case replaces Entry(2), so names match without
    // regard to case and two entries remain.
    ASSERT_EQ(plat::RegisterServerClass(renamed), plat::S_OK);

    const std::vector<plat::ClassRegistration> entries = plat::ReadRegistry();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].libraryPath, "/opt/moved.so");
    EXPECT_EQ(entries[1].clsid.Data1, 99u);
}

TEST_F(RegistryTest, RefusesBadEntriesAndUnwritableRegistries) {
    plat::ClassRegistration relative = Entry(1);
    relative.libraryPath = "lib1.so";
    plat::ClassRegistration tab = Entry(1);
    tab.progId = "a\tb";
    plat::ClassRegistration newline = Entry(1);
    newline.threadingModel = "Apartment\n";
    plat::ClassRegistration noName = Entry(1);
    noName.progId.clear();
    // A relative library path, a tab or newline inside a field, and an empty ProgID are each
    // refused with E_INVALIDARG, and none of the attempts creates the registry file.
    for (const plat::ClassRegistration& e : {relative, tab, newline, noName})
        EXPECT_EQ(plat::RegisterServerClass(e), plat::E_INVALIDARG) << e.progId;
    EXPECT_FALSE(plat::FileExists(registry_));

    ::setenv("PLATCOM_REGISTRY", dir_.Path("no/such/folder/platcom.reg").c_str(), 1);
    // A registry in a missing folder cannot be written for either operation; reading it gives an
    // empty list rather than an error.
    EXPECT_EQ(plat::RegisterServerClass(Entry(1)), plat::REGDB_E_WRITEREGDB);
    EXPECT_EQ(plat::UnregisterServerClass(Entry(1).clsid), plat::REGDB_E_WRITEREGDB);
    EXPECT_TRUE(plat::ReadRegistry().empty());
}

TEST_F(RegistryTest, ConcurrentRegistrationsLoseNothing) {
    // Eight threads each register twelve distinct entries. All 96 names must be present
    // afterwards, which fails if two writers each rewrite the file from a copy lacking the other's
    // entry.
    constexpr int kThreads = 8, kEach = 12;
    std::vector<std::thread> threads;
    std::vector<plat::HRESULT> results(kThreads * kEach, plat::E_FAIL);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&results, t] {
            for (int i = 0; i < kEach; ++i)
                results[t * kEach + i] = plat::RegisterServerClass(Entry(t * kEach + i));
        });
    for (std::thread& t : threads) t.join();
    for (const plat::HRESULT hr : results) EXPECT_EQ(hr, plat::S_OK);

    std::set<std::string> names;
    for (const plat::ClassRegistration& e : plat::ReadRegistry()) names.insert(e.progId);
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kThreads * kEach));
}

// Runs the registration tool through the shell with all output discarded and returns its exit
// code, or -1 if it did not exit normally.
int RunRegsvr(const std::string& arguments) {
    const std::string command = std::string(PLATCOM_REGSVR) + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(RegistryTest, RegistrationTool) {
    // Help succeeds, while no argument, an unknown option, a missing file and a library that is no
    // server all fail. None of these failures may create the registry.
    EXPECT_EQ(RunRegsvr("--help"), 0);
    EXPECT_NE(RunRegsvr(""), 0);
    EXPECT_NE(RunRegsvr("-x " PLATCOM_TEST_SERVER), 0);
    EXPECT_NE(RunRegsvr(dir_.Path("libmissing.so")), 0);
    // A library that loads but is no server.
    const std::string platcom =
        plat::ModulePathOf(reinterpret_cast<const void*>(&plat::RegistryPath));
    EXPECT_NE(RunRegsvr(platcom), 0);
    EXPECT_FALSE(plat::FileExists(registry_));

    // A plain library path registers its classes and "-u" removes them again.
    EXPECT_EQ(RunRegsvr(PLATCOM_TEST_SERVER), 0);
    plat::CLSID clsid{};
    EXPECT_EQ(plat::CLSIDFromProgID(platcom_test::kProgId, &clsid), plat::S_OK);
    EXPECT_EQ(RunRegsvr("-u " PLATCOM_TEST_SERVER), 0);
    EXPECT_EQ(plat::CLSIDFromProgID(platcom_test::kProgId, &clsid), plat::REGDB_E_CLASSNOTREG);
}

}  // namespace
