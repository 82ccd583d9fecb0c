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

std::vector<ReplayEvent> Replay::Parse(const std::string& text, std::string* error) {
    std::vector<ReplayEvent> out;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            auto j = nlohmann::json::parse(line);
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
            return out;
        }
    }
    return out;
}

std::vector<ReplayEvent> Replay::Read(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return {};
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), error);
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

ReplayRecorder::ReplayRecorder(const std::string& path) { _file = std::fopen(path.c_str(), "w"); }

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
