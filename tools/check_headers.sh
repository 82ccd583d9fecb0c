#!/usr/bin/env bash
# Lists the game's and the engine's headers that pull in the JSON library when included alone.
# A component header declares its fields (engine/data/FieldsFwd.h) and leaves their
# definitions, and the JSON library, to its .cpp; the few headers that are about JSON
# (config and asset readers, the field codecs) are named in tools/json_headers.txt.
# Exit 1 when a header outside that list pulls it in.
set -euo pipefail
cd "$(dirname "$0")/.."
allowed=tools/json_headers.txt
status=0
check() {
  local h=$1
  if clang++ -std=c++20 -I. -isystem /usr/include/SDL2 -isystem /usr/include/bullet -x c++ -M "$h" 2>/dev/null |
      grep -q "nlohmann/json.hpp"; then
    if ! grep -qx "$h" "$allowed"; then echo "pulls in the JSON library: $h"; return 1; fi
  fi
}
export -f check; export allowed
find src engine -name '*.h' | sort | xargs -P "$(nproc)" -I{} bash -c 'check {}' || status=1
exit $status
