// Converting the previous save format (PlayerData_V3.dat). The fixtures are built here
// byte by byte, in the layout the .NET binary formatter writes for Saving.SaveContainer.
#include <filesystem>

#include <gtest/gtest.h>

#include "src/core/storage/NrbfSaveReader.h"
#include "src/core/storage/SaveManager.h"
#include "src/core/storage/Storage.h"
#include "tests/game/TestSupport.h"

using Tavro::Storage::Storage;
using testing_support::LogCapture;
using testing_support::TempDataDir;

namespace {

// Appends bytes to one growing string; each call returns the object, so a record of the stream
// reads as one chained line in the order it is laid out.
class Bytes {
public:
    Bytes& U8(int v) {
        data.push_back(char(v));
        return *this;
    }
    // Writes the low byte first. The value is made unsigned before the shift, so negative numbers
    // work too: -1 comes out as four 0xFF bytes.
    Bytes& I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) data.push_back(char((std::uint32_t(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    // The length goes before the text in groups of 7 bits, lowest group first, with the high bit
    // set while more groups follow. A length of 128 gives 0x80 0x01; up to 127 takes one byte.
    Bytes& Str(const std::string& s) {
        std::size_t n = s.size();
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            U8(n ? (b | 0x80) : b);
        } while (n);
        data += s;
        return *this;
    }
    std::string data;
};

const std::string kListInt =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
// This name is 128 characters long, just enough to need a two-byte length prefix, while the Int32
// one (126) fits in one byte. Between them the fixtures exercise both forms.
const std::string kListBool =
    "System.Collections.Generic.List`1[[System.Boolean, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

// A List<T> record: _items (a primitive array), _size, _version.
void ListRecord(Bytes& b, int id, const std::string& className, int primitive, int itemsId, int size) {
    // The member names fix the order of everything that follows: the types on the next two lines
    // and the values at the end are matched to them by position alone.
    b.U8(4).I32(id).Str(className).I32(3).Str("_items").Str("_size").Str("_version");
    b.U8(7).U8(0).U8(0);          // PrimitiveArray, Primitive, Primitive
    b.U8(primitive).U8(8).U8(8);  // item type, Int32, Int32
    // _items is only a reference, so the array with that id has to be written separately. _version
    // is set to size + 3 so that it differs from _size: a reader that mixed the two up would get
    // the wrong length.
    b.U8(9).I32(itemsId).I32(size).I32(size + 3);
}

/// A stream holding one `className` object with the SaveContainer's members.
std::string SaveFile(const std::vector<bool>& completes,
                     const std::string& className = "Saving.SaveContainer", int itemsCapacity = -1) {
    // The lists and their arrays follow the object that refers to them, so a reader has to resolve
    // ids 3 to 6 after it has met them as forward references.
    Bytes b;
    b.U8(0).I32(1).I32(-1).I32(1).I32(0);  // header: root object 1, version 1.0
    b.U8(12).I32(2).Str("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    b.U8(5).I32(1).Str(className).I32(6);
    for (const char* m : {"MusicOn", "SoundOn", "HandOn", "GreenScreenOn", "LevelStars", "LevelCompletes"})
        b.Str(m);
    b.U8(0).U8(0).U8(0).U8(0).U8(3).U8(3);  // four primitives, two system classes
    b.U8(1).U8(1).U8(1).U8(1).Str(kListInt).Str(kListBool);
    b.I32(2);                     // library id
    b.U8(1).U8(0).U8(1).U8(0);    // the four flags
    b.U8(9).I32(3).U8(9).I32(4);  // references to the two lists
    ListRecord(b, 3, kListInt, 8, 5, 2);
    // By default the array is two slots longer than the list, as a List<T> with spare capacity
    // would be. Four flags give a capacity of 6 and the bytes 1 1 0 1 0 0, of which only the first
    // _size count. A capacity below the number of flags makes the list claim more than the array
    // has.
    int capacity = itemsCapacity < 0 ? int(completes.size()) + 2 : itemsCapacity;
    ListRecord(b, 4, kListBool, 1, 6, int(completes.size()));
    b.U8(15).I32(5).I32(2).U8(8).I32(3).I32(2);  // stars: [3, 2]
    b.U8(15).I32(6).I32(capacity).U8(1);
    for (int i = 0; i < capacity; ++i) b.U8(i < int(completes.size()) && completes[std::size_t(i)] ? 1 : 0);
    b.U8(11);
    return b.data;
}

// The size is passed along because the stream is full of zero bytes, which would end a C string
// early.
Saving::OldSave Read(const std::string& s) {
    return Saving::ReadOldSave(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

}  // namespace

TEST(OldSave, ReaderFindsLevelCompletes) {
    Saving::OldSave save = Read(SaveFile({true, true, false, true}));
    EXPECT_TRUE(save.IsSaveContainer());
    EXPECT_EQ(save.LevelCompletes, (std::vector<bool>{true, true, false, true}));
    // An empty list still has two spare slots in its array, so this fails if the reader takes the
    // array's length for the list's.
    EXPECT_TRUE(Read(SaveFile({})).LevelCompletes.empty());
    // A well-formed stream of another class is no error for the reader; the caller has to ask
    // IsSaveContainer before using the result.
    EXPECT_FALSE(Read(SaveFile({true}, "Saving.Other")).IsSaveContainer());
}

TEST(OldSave, EveryTruncationAndBadLengthIsAFailureNotACrash) {
    std::string good = SaveFile({true, false, true});
    // The longest prefix lacks nothing but the closing byte, so even a stream whose data is all
    // there must be refused without its end record.
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::string cut = good.substr(0, n);
        EXPECT_THROW(Read(cut), Saving::NrbfError) << "prefix of " << n << " bytes";
    }
    // A list that claims more entries than its array holds.
    std::string oversize = SaveFile({true, false, true}, "Saving.SaveContainer", 2);
    EXPECT_THROW(Read(oversize), Saving::NrbfError);
    // Every single byte flipped: either a clean result or a clean failure.
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string bad = good;
        bad[i] = char(bad[i] ^ 0xFF);
        // The result is not checked, since some flips merely change a value. An exception of any
        // other type would escape the catch and fail the test.
        try {
            Read(bad);
        } catch (const Saving::NrbfError&) {
        }
    }
}

TEST(OldSave, IsConvertedOnceWhenThereIsNoStorageFile) {
    TempDataDir dir;
    dir.Write("PlayerData_V3.dat", SaveFile({true, true, false, true}));
    LogCapture log;
    // The first call to Data does the loading, and with it the conversion, so the fixture and the
    // log capture must be in place before it.
    StorageData& d = Storage::Data();
    // Three of the four flags are true and the level is 4; the two completed levels of the next
    // test give 3. In both, the level is the number of completed ones plus one.
    EXPECT_EQ(d.Level, 4);
    EXPECT_EQ(d.LevelCompletes, (std::vector<bool>{true, true, false, true}));
    EXPECT_TRUE(d.MusicOn) << "the old flags are not carried over";
    EXPECT_TRUE(dir.Exists("storage.json"));
    EXPECT_FALSE(dir.Exists("PlayerData_V3.dat"));
    for (const char* line :
         {"Log: Save file was not found!", "Log: Old saves file was found!", "Log: Old saves unpacked!",
          "Log: New Data:{\"Level\":4,", "Log: New saves saved!"})
        EXPECT_TRUE(log.Has(line)) << line;
    // Reset drops the record in memory, so the next Data call has to go to the disk, where
    // storage.json is now the only save.
    Storage::Reset();
    EXPECT_EQ(Storage::Data().Level, 4) << "the next run reads the converted file";
}

TEST(OldSave, AFailedSaveDuringConversionKeepsTheOldFile) {
    TempDataDir dir;
    dir.Write("PlayerData_V3.dat", SaveFile({true, true}));
    LogCapture log;
    {
        // The fault lasts until the end of this block, so the conversion runs into it but the
        // later Save does not.
        testing_support::FullDisk full;  // the write fails
        EXPECT_EQ(Storage::Data().Level, 3) << "the run still plays the converted progress";
    }
    EXPECT_TRUE(dir.Exists("PlayerData_V3.dat"));
    EXPECT_FALSE(log.Has("New saves saved!"));
    EXPECT_TRUE(log.Has("Error: Progress could not be saved"));
    // The first save that works makes the old file redundant.
    EXPECT_TRUE(Storage::Save());
    EXPECT_FALSE(dir.Exists("PlayerData_V3.dat"));
    Storage::Reset();
    EXPECT_EQ(Storage::Data().Level, 3);
}

TEST(OldSave, UnreadableOrForeignOldFilesGiveDefaults) {
    struct Case {
        const char* name;
        std::string bytes;
        bool warns;
    };
    // The cut at 40 bytes falls inside the library name, which starts at byte 23, so the reader
    // runs out in the middle of a string. The foreign class parses without an error, which is why
    // it gives defaults but no warning.
    const Case cases[] = {
        {"garbage", "definitely not a stream", true},
        {"truncated", SaveFile({true}).substr(0, 40), true},
        {"another class", SaveFile({true, true}, "Saving.Something"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDataDir dir;
        dir.Write("PlayerData_V3.dat", c.bytes);
        LogCapture log;
        EXPECT_EQ(Storage::Data().Level, 1);
        // Comparing with the flag checks both directions: the warning must be there for the broken
        // streams and must be absent for the foreign one.
        EXPECT_EQ(log.Has("Warning: Failed to deserialize data. Reason: "), c.warns);
        EXPECT_TRUE(dir.Exists("PlayerData_V3.dat")) << "an unconverted old file stays";
        EXPECT_FALSE(dir.Exists("storage.json"));
    }
}

// The old file has three completed levels and would convert to level 4, so a 9 can only come from
// storage.json. The old file is not removed either, as nothing was converted.
TEST(OldSave, AnExistingStorageFileWinsOverTheOldOne) {
    TempDataDir dir;
    dir.Write("storage.json", R"({"Level":9})");
    dir.Write("PlayerData_V3.dat", SaveFile({true, true, true}));
    EXPECT_EQ(Storage::Data().Level, 9);
    EXPECT_TRUE(dir.Exists("PlayerData_V3.dat"));
}
