// The reader walks the stream record by record, keeping only what it needs to resolve
// the root object's LevelCompletes member: class records (name and member values) and
// boolean arrays. Values of every other kind are read past and dropped.
#include "src/core/storage/NrbfSaveReader.h"

#include <cstring>
#include <map>
#include <memory>

namespace Saving {

namespace {

// Record kinds of the format.
enum Record : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// Decides how a member's value is read: a Primitive sits directly among the values as raw bytes,
// while the other types are read as records.
enum BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7
};

enum PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    StringType = 18
};

// Nested records are read by recursion, so this bounds the call stack; depth 64 is still read and
// 65 throws.
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxMembers = 4096;
constexpr std::size_t kMaxRecords = 1 << 20;

/// A member value as far as we keep it.
struct Value {
    // None covers null as well as values that were read past. For Ref, number is the object's id;
    // for Bool it is 0 or 1.
    enum Kind { None, Int, Bool, Ref } kind = None;
    std::int64_t number = 0;
};

// Layout of one class, shared by the objects whose records refer to it. The three vectors run in
// parallel, so index i means the same member in each.
struct ClassInfo {
    std::string name;
    std::vector<std::string> members;
    std::vector<std::uint8_t> types;       // BinaryType per member
    std::vector<std::uint8_t> primitives;  // PrimitiveType per member (for Primitive/PrimitiveArray)
};

// One object's values in the order of info->members; Member relies on both having the same length.
struct ClassObject {
    std::shared_ptr<const ClassInfo> info;
    std::vector<Value> values;
};

// Reads little-endian data from a buffer it does not own, so the bytes must outlive it. Reads
// check the remaining length before they move, which keeps _at at or below _n.
class Cursor {
public:
    Cursor(const std::uint8_t* p, std::size_t n) : _p(p), _n(n) {}
    std::size_t Remaining() const { return _n - _at; }
    void Need(std::size_t k) const {
        // Comparing with what is left, rather than _at + k with _n, cannot overflow for a huge k.
        if (k > Remaining()) throw NrbfError("unexpected end of stream at byte " + std::to_string(_at));
    }
    std::uint8_t U8() {
        Need(1);
        return _p[_at++];
    }
    std::int32_t I32() {
        Need(4);
        // Built byte by byte so that the result does not depend on the host's byte order: 2C 01 00
        // 00 gives 44 + 256 = 300.
        std::uint32_t v = std::uint32_t(_p[_at]) | std::uint32_t(_p[_at + 1]) << 8 |
                          std::uint32_t(_p[_at + 2]) << 16 | std::uint32_t(_p[_at + 3]) << 24;
        _at += 4;
        std::int32_t s;
        std::memcpy(&s, &v, 4);
        return s;
    }
    std::int64_t I64() {
        std::int64_t lo = std::uint32_t(I32());
        std::int64_t hi = std::uint32_t(I32());
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(hi) << 32 |
                                         static_cast<std::uint64_t>(lo));
    }
    void Skip(std::size_t k) {
        Need(k);
        _at += k;
    }
    /// A count or length that must be non-negative and fit in what is left of the stream
    /// at `bytesEach` bytes per element.
    std::size_t Count(std::int32_t raw, std::size_t bytesEach, const char* what) const {
        if (raw < 0) throw NrbfError(std::string("negative ") + what);
        std::size_t n = std::size_t(raw);
        // Dividing avoids the overflow that n * bytesEach could have. With 10 bytes left and 1
        // byte per element, a count of 11 throws before the caller allocates for it; bytesEach 0
        // turns this check off.
        if (bytesEach > 0 && n > Remaining() / bytesEach)
            throw NrbfError(std::string(what) + " beyond the stream");
        return n;
    }
    std::string LengthPrefixedString() {
        // Length in 7-bit groups, at most five bytes.
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            if (i == 5) throw NrbfError("string length too long");
            std::uint8_t b = U8();
            // Four groups give 28 bits, so the fifth byte may add three more. The mask also
            // rejects its continuation bit, which keeps the length below 2^31.
            if (i == 4 && (b & 0xF8)) throw NrbfError("string length out of range");
            // The low group comes first: AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
            length |= std::uint32_t(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
        Need(length);
        std::string s(reinterpret_cast<const char*>(_p + _at), length);
        _at += length;
        return s;
    }

private:
    const std::uint8_t* _p;
    std::size_t _n;
    std::size_t _at = 0;
};

// Makes one pass over the stream, filing class layouts, objects and boolean arrays by id, then
// follows the ids from the root in Resolve. References are not followed during the pass because a
// record may point at an object that comes later.
class Parser {
public:
    explicit Parser(Cursor c) : _c(c) {}

    OldSave Run() {
        if (_c.U8() != SerializedStreamHeader) throw NrbfError("no stream header");
        _rootId = _c.I32();
        _c.I32();  // header id
        std::int32_t major = _c.I32(), minor = _c.I32();
        if (major != 1 || minor != 0) throw NrbfError("unsupported stream version");
        for (std::size_t records = 0;; ++records) {
            if (records > kMaxRecords) throw NrbfError("too many records");
            std::uint8_t kind = _c.U8();
            // Only this record ends the loop normally; a stream that stops before it throws, and
            // bytes after it are not looked at.
            if (kind == MessageEnd) break;
            ReadRecord(kind, 0);
        }
        return Resolve();
    }

private:
    /// One top-level or inline record; returns its value as a member value.
    Value ReadRecord(std::uint8_t kind, int depth) {
        if (depth > kMaxDepth) throw NrbfError("records nested too deeply");
        // Library records may come before the record that uses them, even inline.
        while (kind == BinaryLibrary) {
            _c.I32();
            _c.LengthPrefixedString();
            kind = _c.U8();
        }
        switch (kind) {
            case ClassWithMembersAndTypes:
            case SystemClassWithMembersAndTypes: {
                auto info = std::make_shared<ClassInfo>();
                std::int32_t id = _c.I32();
                info->name = _c.LengthPrefixedString();
                std::size_t count = _c.Count(_c.I32(), 1, "member count");
                if (count > kMaxMembers) throw NrbfError("too many members");
                for (std::size_t i = 0; i < count; ++i) info->members.push_back(_c.LengthPrefixedString());
                info->types.resize(count);
                info->primitives.assign(count, 0);
                // All type bytes come first and their extra data follows in the same order, so
                // this loop and the next cannot be merged.
                for (std::size_t i = 0; i < count; ++i) info->types[i] = _c.U8();
                for (std::size_t i = 0; i < count; ++i)
                    ReadAdditionalInfo(info->types[i], info->primitives[i]);
                // System classes carry no library id; reading one for them would shift everything
                // after it.
                if (kind == ClassWithMembersAndTypes) _c.I32();  // library id
                // Filed before the values are read, because a member may hold a ClassWithId record
                // that reuses this very layout, as with a node that contains the next node.
                _metadata[id] = info;
                return ReadClassValues(id, info, depth);
            }
            case ClassWithId: {
                std::int32_t id = _c.I32();
                std::int32_t metadataId = _c.I32();
                auto it = _metadata.find(metadataId);
                if (it == _metadata.end()) throw NrbfError("class record refers to unknown metadata");
                return ReadClassValues(id, it->second, depth);
            }
            case SystemClassWithMembers:
            case ClassWithMembers:
                // Without types there is no telling how many bytes each value takes, so the record
                // cannot even be skipped.
                throw NrbfError("class records without member types are not supported");
            case BinaryObjectString: {
                std::int32_t id = _c.I32();
                _c.LengthPrefixedString();
                return Value{Value::Ref, id};
            }
            case MemberPrimitiveTyped: {
                std::uint8_t type = _c.U8();
                return ReadPrimitive(type);
            }
            case MemberReference:
                return Value{Value::Ref, _c.I32()};
            case ObjectNull:
                return Value{};
            case ObjectNullMultiple256:
                // The value returned stands for the first null of the run, but _pendingNulls holds
                // the full count; the caller takes the first one off itself.
                _pendingNulls = _c.U8();
                return Value{};
            case ObjectNullMultiple:
                _pendingNulls = _c.Count(_c.I32(), 0, "null count");
                return Value{};
            case ArraySinglePrimitive: {
                std::int32_t id = _c.I32();
                std::size_t length = _c.Count(_c.I32(), 1, "array length");
                std::uint8_t type = _c.U8();
                // Boolean arrays are the only ones kept, as Resolve takes the list's entries from
                // them.
                if (type == Boolean) {
                    std::vector<bool> values(length);
                    for (std::size_t i = 0; i < length; ++i) values[i] = _c.U8() != 0;
                    _boolArrays[id] = std::move(values);
                } else {
                    for (std::size_t i = 0; i < length; ++i) ReadPrimitive(type);
                }
                return Value{Value::Ref, id};
            }
            case ArraySingleObject:
            case ArraySingleString: {
                std::int32_t id = _c.I32();
                std::size_t length = _c.Count(_c.I32(), 1, "array length");
                ReadElements(length, depth);
                return Value{Value::Ref, id};
            }
            case BinaryArray:
                return ReadBinaryArray(depth);
            default:
                throw NrbfError("unknown record kind " + std::to_string(kind));
        }
    }

    // Consumes the extra data that follows some type bytes. The primitive is set for Primitive and
    // PrimitiveArray; otherwise it keeps the caller's 0, which is no valid primitive type.
    void ReadAdditionalInfo(std::uint8_t type, std::uint8_t& primitive) {
        switch (type) {
            case Primitive:
            case PrimitiveArray:
                primitive = _c.U8();
                if (!IsPrimitive(primitive)) throw NrbfError("unknown primitive type");
                break;
            case SystemClass:
                _c.LengthPrefixedString();
                break;
            case Class:
                _c.LengthPrefixedString();
                _c.I32();
                break;
            case String:
            case Object:
            case ObjectArray:
            case StringArray:
                break;
            default:
                throw NrbfError("unknown member type " + std::to_string(type));
        }
    }

    static bool IsPrimitive(std::uint8_t t) { return t >= Boolean && t <= StringType && t != 4; }

    // Moves the cursor past one value and keeps booleans, bytes and Int32; the other types come
    // back as None.
    Value ReadPrimitive(std::uint8_t type) {
        switch (type) {
            case Boolean:
                return Value{Value::Bool, _c.U8() != 0 ? 1 : 0};
            case Byte:
            case SByte:
                return Value{Value::Int, _c.U8()};
            case Char: {  // one UTF-8 encoded character
                std::uint8_t lead = _c.U8();
                // The lead byte tells how many bytes follow: E2 is at least E0 and below F0, so
                // two more are skipped.
                int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
                _c.Skip(std::size_t(extra));
                return Value{};
            }
            case Int16:
            case UInt16:
                _c.Skip(2);
                return Value{};
            case Int32:
                return Value{Value::Int, _c.I32()};
            case UInt32:
            case Single:
                _c.Skip(4);
                return Value{};
            case Int64:
            case UInt64:
            case Double:
            case TimeSpan:
            case DateTime:
                _c.Skip(8);
                return Value{};
            case Decimal:
                _c.LengthPrefixedString();
                return Value{};
            case Null:
                return Value{};
            case StringType:
                _c.LengthPrefixedString();
                return Value{};
            default:
                throw NrbfError("unknown primitive type " + std::to_string(type));
        }
    }

    Value ReadClassValues(std::int32_t id, const std::shared_ptr<const ClassInfo>& info, int depth) {
        ClassObject object;
        object.info = info;
        for (std::size_t i = 0; i < info->members.size(); ++i) {
            if (info->types[i] == Primitive) {
                object.values.push_back(ReadPrimitive(info->primitives[i]));
            } else if (_pendingNulls > 0) {
                --_pendingNulls;
                object.values.push_back(Value{});
            } else {
                Value v = ReadRecord(_c.U8(), depth + 1);
                // A run of 3 leaves 3 pending; this value is the first, so 2 remain for the next
                // two non-primitive members.
                if (_pendingNulls > 0) --_pendingNulls;  // the record itself stood for the first null
                object.values.push_back(v);
            }
        }
        // Filed once complete, so Member never meets an object with fewer values than members. A
        // member that refers back to this object is just an id; a repeated id replaces the earlier
        // object.
        _objects[id] = std::move(object);
        return Value{Value::Ref, id};
    }

    void ReadElements(std::size_t length, int depth) {
        for (std::size_t i = 0; i < length; ++i) {
            if (_pendingNulls > 0) {
                std::size_t skip = std::min(_pendingNulls, length - i);
                _pendingNulls -= skip;
                i += skip - 1;
                continue;
            }
            ReadRecord(_c.U8(), depth + 1);
            if (_pendingNulls > 0) {
                // Covers the whole run, the element just read included: with length 10 and a run
                // of 4 at i = 2, skip is 4, i becomes 5 and the loop goes on at 6.
                std::size_t skip = std::min(_pendingNulls, length - i);
                _pendingNulls -= skip;
                i += skip - 1;
            }
        }
        // A run longer than the array is cut off here, or its rest would be taken as null members
        // of the enclosing object.
        _pendingNulls = 0;
    }

    Value ReadBinaryArray(int depth) {
        std::int32_t id = _c.I32();
        std::uint8_t arrayType = _c.U8();
        if (arrayType > 5) throw NrbfError("unknown array kind");
        std::int32_t rank = _c.I32();
        if (rank < 1 || rank > 32) throw NrbfError("array rank out of range");
        std::size_t total = 1;
        for (std::int32_t r = 0; r < rank; ++r) {
            std::size_t n = _c.Count(_c.I32(), 0, "array length");
            // Checked before multiplying, so total stays at or below 2^40: sizes 3 and 4 give 12.
            // A zero size makes total 0 and must not reach the division.
            if (n != 0 && total > (std::size_t(1) << 40) / n) throw NrbfError("array too large");
            total *= n;
        }
        // Only array kinds 3 to 5 carry lower bounds, one per dimension; they are read past, since
        // element positions are not kept.
        if (arrayType >= 3)
            for (std::int32_t r = 0; r < rank; ++r) _c.I32();  // lower bounds
        std::uint8_t type = _c.U8();
        std::uint8_t primitive = 0;
        ReadAdditionalInfo(type, primitive);
        if (type == Primitive) {
            if (total > _c.Remaining()) throw NrbfError("array beyond the stream");
            for (std::size_t i = 0; i < total; ++i) ReadPrimitive(primitive);
        } else {
            if (total > _c.Remaining()) throw NrbfError("array beyond the stream");
            ReadElements(total, depth);
        }
        return Value{Value::Ref, id};
    }

    // Null means either that the value is no reference or that no class object has its id. The
    // pointer leads into _objects, which no longer changes once Resolve runs.
    const ClassObject* FindObject(const Value& v) const {
        if (v.kind != Value::Ref) return nullptr;
        auto it = _objects.find(std::int32_t(v.number));
        return it == _objects.end() ? nullptr : &it->second;
    }

    static const Value* Member(const ClassObject& object, const std::string& name) {
        for (std::size_t i = 0; i < object.info->members.size(); ++i)
            if (object.info->members[i] == name) return &object.values[i];
        return nullptr;
    }

    OldSave Resolve() const {
        auto root = _objects.find(_rootId);
        if (root == _objects.end()) throw NrbfError("the root object is not a class record");
        OldSave save;
        save.className = root->second.info->name;
        // Another root class is not an error: the caller gets its name and an empty list.
        if (!save.IsSaveContainer()) return save;
        const Value* member = Member(root->second, "LevelCompletes");
        if (!member || member->kind == Value::None) return save;
        // A List<bool>: its _items array holds _size valid entries.
        const ClassObject* list = FindObject(*member);
        if (!list) throw NrbfError("LevelCompletes is not a list object");
        const Value* items = Member(*list, "_items");
        const Value* size = Member(*list, "_size");
        if (!items || !size || size->kind != Value::Int) throw NrbfError("LevelCompletes is not a list");
        if (items->kind == Value::None) {
            if (size->number != 0) throw NrbfError("LevelCompletes list without items");
            return save;
        }
        auto array =
            items->kind == Value::Ref ? _boolArrays.find(std::int32_t(items->number)) : _boolArrays.end();
        if (array == _boolArrays.end()) throw NrbfError("LevelCompletes items are not a boolean array");
        // The array may have spare slots past _size: with 8 slots and _size 5 the first five are
        // kept, while _size 9 throws.
        if (size->number < 0 || std::size_t(size->number) > array->second.size())
            throw NrbfError("LevelCompletes size out of range");
        save.LevelCompletes.assign(array->second.begin(),
                                   array->second.begin() + std::ptrdiff_t(size->number));
        return save;
    }

    Cursor _c;
    std::int32_t _rootId = 0;
    std::size_t _pendingNulls = 0;
    std::map<std::int32_t, std::shared_ptr<const ClassInfo>> _metadata;
    std::map<std::int32_t, ClassObject> _objects;
    std::map<std::int32_t, std::vector<bool>> _boolArrays;
};

}  // namespace

// The result holds its own copies, so the bytes may be released afterwards.
OldSave ReadOldSave(const std::uint8_t* bytes, std::size_t size) {
    // A null pointer with size 0 passes this check and ends as an NrbfError at the first read.
    if (!bytes && size) throw NrbfError("no data");
    return Parser(Cursor(bytes, size)).Run();
}

}  // namespace Saving
