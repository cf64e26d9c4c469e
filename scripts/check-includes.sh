#!/usr/bin/env bash
# The include rules the compiler cannot see. Each layer's include root
# already refuses a name against the arrows; this refuses the ways around
# it: a quoted path that climbs out of its folder, a Qt Widgets header in
# src/core, an operating-system header outside src/core/platform.
set -euo pipefail
cd "$(dirname "$0")/.."

widgets_dir=$(ls -d /usr/include/*/qt6/QtWidgets /usr/include/qt6/QtWidgets 2>/dev/null | head -n 1 || true)
widgets_names=()
if [ -n "$widgets_dir" ]; then
    # Qt Widgets' class headers (QWidget, QDialog...), none of which Core or Gui ship.
    gui_dir=$(dirname "$widgets_dir")
    while IFS= read -r name; do
        [ -e "$gui_dir/QtGui/$name" ] || [ -e "$gui_dir/QtCore/$name" ] || widgets_names+=("$name")
    done < <(find "$widgets_dir" -maxdepth 1 -type f -name 'Q*' ! -name '*.h' -printf '%f\n')
fi

os_headers='(unistd|fcntl|signal|pwd|grp|dirent|poll|spawn|termios|dlfcn|windows|shlobj|io)\.h|(sys|xcb|X11|linux)/'

failed=0
fail() {
    echo "$1" >&2
    failed=1
}

while IFS= read -r file; do
    while IFS= read -r hit; do
        line=${hit%%:*}
        text=${hit#*:}
        where="$file:$line: $text"
        if [[ $text =~ \#[[:space:]]*include[[:space:]]*\"[^\"]*\.\./ ]]; then
            fail "$where: a quoted include names a layer and a file, never a path out of the folder"
        fi
        if [[ $file == src/core/* ]]; then
            if [[ $text =~ \<QtWidgets/ ]]; then
                fail "$where: src/core never uses Qt Widgets"
            elif [[ $text =~ \<(Q[A-Za-z]+)\> ]]; then
                for name in "${widgets_names[@]}"; do
                    if [ "$name" = "${BASH_REMATCH[1]}" ]; then
                        fail "$where: src/core never uses Qt Widgets"
                        break
                    fi
                done
            fi
        fi
        if [[ $file != src/core/platform/* ]] && [[ $text =~ \<($os_headers) ]]; then
            fail "$where: only src/core/platform includes operating-system headers"
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(git ls-files 'src/*.cpp' 'src/*.h')

if [ "$failed" -ne 0 ]; then
    echo "check-includes: failed" >&2
    exit 1
fi
echo "check-includes: clean"
