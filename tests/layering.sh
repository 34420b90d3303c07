#!/usr/bin/env bash
# Who may include what: see docs/architecture.md.
cd "$(dirname "$0")/../src" || exit 1
status=0

# forbid REASON PATTERN GREP_OPTIONS...
forbid() {
    if grep -rnE "^#include $2" "${@:3}" .; then
        echo "^ $1"
        status=1
    fi
}

forbid "the platform knows nothing of the game" '"(app|content|framework|gameplay|economy|ads|analytics|foundation|Base)/' \
    --exclude-dir={app,content,framework,gameplay,economy,ads,analytics,foundation,Base}
forbid "only the platform talks to the device's libraries" \
    '[<"](SDL|GLES|EGL|AL/|bt|Bullet|LinearMath|ft2build|curl/|platform/render/Gl\.h)' --exclude-dir=platform
forbid "the game's code does not know its content" '"content/' --exclude-dir={app,content}
exit $status
