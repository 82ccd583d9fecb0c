#include "engine/input/Replay.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
const char* KindName(PointerEvent::Kind k) {
    switch (k) {
        case PointerEvent::Kind::Down: return "down";
        case PointerEvent::Kind::Move: return "move";
        case PointerEvent::Kind::Up: return "up";
    }
    return "move";
}
}  // namespace

std::optional<std::int64_t> ReplayHeader::Int(const std::string& key) const {
    auto it = context.find(key);
    if (it == context.end()) return std::nullopt;
    if (auto* v = std::get_if<std::int64_t>(&it->second)) return *v;
    return std::nullopt;
}

std::optional<std::string> ReplayHeader::Str(const std::string& key) const {
    auto it = context.find(key);
    if (it == context.end()) return std::nullopt;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::nullopt;
}

namespace {
ReplayHeader HeaderFrom(const nlohmann::json& j) {
    ReplayHeader h;
    h.version = j.at("replay").get<int>();
    if (h.version > ReplayHeader::kVersion)
        throw std::runtime_error("replay format " + std::to_string(h.version) + " is newer than this game reads (" +
                                 std::to_string(ReplayHeader::kVersion) + ")");
    if (h.version < 1) throw std::runtime_error("bad replay format " + std::to_string(h.version));
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "replay") continue;
        if (key == "seed") h.seed = it->get<std::uint64_t>();
        else if (key == "width") h.width = it->get<int>();
        else if (key == "height") h.height = it->get<int>();
        else if (it->is_number_integer()) h.context[key] = it->get<std::int64_t>();
        else if (it->is_string()) h.context[key] = it->get<std::string>();
        else throw std::runtime_error("header member '" + key + "' is neither a whole number nor a text");
    }
    return h;
}
}  // namespace

ReplayFile Replay::ParseFile(const std::string& text, std::string* error) {
    ReplayFile file;
    std::vector<ReplayEvent>& out = file.events;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    bool first = true;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            auto j = nlohmann::json::parse(line);
            if (first && j.is_object() && j.contains("replay")) {
                first = false;
                file.header = HeaderFrom(j);
                continue;
            }
            first = false;
            ReplayEvent e;
            e.frame = j.at("frame").get<std::int64_t>();
            e.event.finger = j.value("finger", 0);
            std::string kind = j.at("kind").get<std::string>();
            if (kind == "down") e.event.kind = PointerEvent::Kind::Down;
            else if (kind == "move") e.event.kind = PointerEvent::Kind::Move;
            else if (kind == "up") e.event.kind = PointerEvent::Kind::Up;
            else throw std::runtime_error("unknown kind '" + kind + "'");
            float x = j.at("x").get<float>(), y = j.at("y").get<float>();
            e.event.position = {x, y};
            if (!out.empty() && e.frame < out.back().frame) throw std::runtime_error("frames go backwards");
            out.push_back(e);
        } catch (const std::exception& ex) {
            if (error) *error = "line " + std::to_string(lineNo) + ": " + ex.what();
            return file;
        }
    }
    return file;
}

ReplayFile Replay::ReadFile(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return {};
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ParseFile(ss.str(), error);
}

std::vector<ReplayEvent> Replay::Parse(const std::string& text, std::string* error) {
    return ParseFile(text, error).events;
}

std::vector<ReplayEvent> Replay::Read(const std::string& path, std::string* error) {
    return ReadFile(path, error).events;
}

std::string Replay::FormatHeader(const ReplayHeader& h) {
    nlohmann::ordered_json j;
    j["replay"] = h.version;
    j["seed"] = h.seed;
    j["width"] = h.width;
    j["height"] = h.height;
    for (const auto& [key, value] : h.context) {
        if (auto* n = std::get_if<std::int64_t>(&value)) j[key] = *n;
        else j[key] = std::get<std::string>(value);
    }
    return j.dump();
}

std::string Replay::Format(const ReplayEvent& e) {
    nlohmann::ordered_json j;
    j["frame"] = e.frame;
    j["finger"] = e.event.finger;
    j["kind"] = KindName(e.event.kind);
    j["x"] = e.event.position.x;
    j["y"] = e.event.position.y;
    return j.dump();
}

void ReplayPlayer::Feed(std::int64_t frame) {
    while (_next < _events.size() && _events[_next].frame <= frame) {
        PointerEvent e = _events[_next].event;
        e.position = {e.position.x * float(Screen::width()), e.position.y * float(Screen::height())};
        Input::Feed(e);
        ++_next;
    }
}

ReplayRecorder::ReplayRecorder(const std::string& path, const ReplayHeader& header) {
    _file = std::fopen(path.c_str(), "w");
    if (!_file) return;
    std::fprintf(_file, "%s\n", Replay::FormatHeader(header).c_str());
    std::fflush(_file);
}

ReplayRecorder::~ReplayRecorder() {
    if (_file) std::fclose(_file);
}

void ReplayRecorder::Record(std::int64_t frame, const std::vector<PointerEvent>& events) {
    if (!_file) return;
    for (const PointerEvent& e : events) {
        ReplayEvent r{frame, e};
        r.event.position = {e.position.x / float(Screen::width()), e.position.y / float(Screen::height())};
        std::string line = Replay::Format(r);
        std::fprintf(_file, "%s\n", line.c_str());
    }
    std::fflush(_file);
}

}  // namespace engine
