# SPDX-License-Identifier: GPL-3.0-or-later
# What tools/setup and tools/setup-win share, sourced by both: the check that the checkout
# and the build folder belong to the user who runs them, and the one installer of the Debian
# packages they need.
#
# They are run as the user who owns the checkout: sudo serves apt-get only, and as root in
# somebody else's checkout they refuse, since files made by root there (by the build, CTest
# or CPack) would keep that user from building again.

# The name in messages: tools/setup or tools/setup-win.
script="tools/$(basename "$0")"

fail() {
    echo "$script: $*" >&2
    exit 1
}

# Stops unless the checkout and the build folder are ours.
check_owner() { # ROOT BUILD_DIR
    if ((EUID == 0)) && [[ $(stat -c %u "$1") != 0 ]]; then
        local owner
        owner="$(stat -c %U "$1")"
        fail "$1 belongs to $owner: run this as $owner, without sudo (it asks for sudo itself" \
            "when packages are missing)."
    fi
    if [[ -e $2 ]]; then
        local stranger
        stranger="$(find "$2" ! -user "$EUID" -print -quit)"
        if [[ -n $stranger ]]; then
            fail "$stranger belongs to $(stat -c %U "$stranger"), not to you: remove $2" \
                "as that user (or as root) and run this again."
        fi
    fi
}

# The packages named in list files (a name at the start of a line, # for comments).
listed_packages() { # FILE ...
    local package
    while read -r package _; do
        if [[ -n $package && $package != \#* ]]; then
            echo "$package"
        fi
    done < <(cat "$@")
}

installed() { # PACKAGE
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# The status that install_missing ends with where the packages cannot be had on this
# system, after saying why: 1, a failure, unless the caller can do without them.
unavailable_status=1

unavailable() {
    echo "$script: $*" >&2
    exit "$unavailable_status"
}

# apt-get update does not wait for the lock on the package lists, which another apt-get
# update holds while it runs: it is tried again every 10 seconds, for up to 15 minutes.
update_lists() {
    local errors
    errors="$(mktemp)"
    for _ in {1..90}; do
        if "${as_root[@]}" apt-get update 2>"$errors"; then
            rm -f "$errors"
            return
        fi
        cat "$errors" >&2
        grep -q /var/lib/apt/lists/lock "$errors" || break
        echo "Another apt-get is updating the package lists; trying again in 10 seconds."
        sleep 10
    done
    rm -f "$errors"
    fail "apt-get update failed."
}

# Installs those of the packages that are missing, with sudo when not root. A package of
# another architecture (wine32:i386) has that architecture added first. Waits for a lock
# that another install holds; where root cannot be had, or apt knows no such package or
# cannot meet its dependencies even with fresh package lists, ends with unavailable_status.
# Recommends are left out (kwin-common's alone would bring a whole Plasma desktop): the lists
# name every package that is needed.
install_missing() { # PACKAGE ...
    local options=(--no-install-recommends)
    local missing=() package
    for package; do
        installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    # Others may be installing at the same time: apt-get waits up to 15 minutes for dpkg's lock.
    local apt_install=(apt-get install -y -o DPkg::Lock::Timeout=900 "${options[@]}"
        "${missing[@]}")
    as_root=()
    if ((EUID != 0)); then
        # Only sudo's own group is asked, so nobody outside it is prompted for a password
        # that sudo then turns down.
        if command -v sudo >/dev/null && { sudo -n true 2>/dev/null || id -nG | grep -qw sudo; }; then
            as_root=(sudo)
        else
            local why="sudo is not installed"
            command -v sudo >/dev/null && why="$(id -un) is not in the sudo group"
            cat >&2 <<EOF
$script: these Debian packages are missing: ${missing[*]}
Installing them needs root, and $why.
Run this as root (su - gets you there where root has a password), then your command again:

    apt-get update && ${apt_install[*]}

EOF
            unavailable "the packages cannot be installed: $why."
        fi
    fi

    echo "Installing: ${missing[*]}"
    # A fresh system has no package lists yet, and old ones may name files the mirror has
    # dropped: the lists are fetched when apt does not know a package (or its architecture
    # is new), or when installing fails, and then installing is tried once more.
    local fresh=0 arch
    for package in "${missing[@]}"; do
        arch="${package#*:}"
        if [[ $package == *:* ]] && [[ $arch != "$(dpkg --print-architecture)" ]] &&
            ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
            "${as_root[@]}" dpkg --add-architecture "$arch"
            fresh=1
        fi
    done
    if ((fresh)) || ! apt-cache show "${missing[@]}" >/dev/null 2>&1; then
        update_lists
        fresh=1
    fi
    local unknown=()
    for package in "${missing[@]}"; do
        apt-cache show "$package" >/dev/null 2>&1 || unknown+=("$package")
    done
    if ((${#unknown[@]})); then
        unavailable "apt-get knows no package ${unknown[*]} on this system."
    fi
    local install=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${apt_install[@]}")
    if ! "${install[@]}"; then
        ((fresh)) || update_lists
        if ! "${install[@]}"; then
            # Asked only now: while another install holds the lock, apt sees its packages
            # half set up and finds unmet dependencies that are gone once it is done.
            local plan
            if ! plan="$(apt-get install -s "${options[@]}" "${missing[@]}" 2>&1)"; then
                echo "$plan" >&2
                unavailable "apt-get cannot meet the dependencies of ${missing[*]} on this system."
            fi
            fail "installing ${missing[*]} failed."
        fi
    fi
}
