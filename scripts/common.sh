# Shared by ./run, ./test, bench/run and .ci/run. Source it from the project's root.

# Installs the packages of packages.txt that are missing.
install_packages() {
    local package missing=() sudo=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done < <(grep -E '^[a-z]' packages.txt)
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# What the script starts is stopped when it ends, the last first.
at_exit=()
on_exit() {
    at_exit=("$1" "${at_exit[@]}")
    trap 'for step in "${at_exit[@]}"; do "$step"; done' EXIT
}

# Starts a PostgreSQL server that listens on a private socket and is removed when the script ends.
# Its connection string is left in PDVEX_TEST_SERVER. Every login is trusted but that of the role named in
# PDVEX_TEST_SERVER_ROLE, which must give the password of PDVEX_TEST_SERVER_PASSWORD, new for each run.
start_scratch_server() {
    server_bin=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
    server_folder=$(mktemp -d /tmp/pdvex-pg.XXXXXX)
    as_owner=(env -C "$server_folder")
    if ((EUID == 0)); then # the server refuses to run as root
        chown postgres "$server_folder"
        as_owner+=(setpriv --reuid=postgres --regid=postgres --init-groups)
    fi
    on_exit stop_scratch_server

    "${as_owner[@]}" "$server_bin/initdb" -D data -U pdvex -A trust -E UTF8 --locale=C.UTF-8 --no-sync >/dev/null
    local hba="$server_folder/data/pg_hba.conf"
    { echo "local all pdvex_login scram-sha-256"; cat "$hba"; } >"$hba.new" && mv "$hba.new" "$hba"
    ((EUID == 0)) && chown postgres "$hba"
    "${as_owner[@]}" "$server_bin/pg_ctl" -D data -l log -w start -o "-k $server_folder -c listen_addresses= \
        -c fsync=off -c full_page_writes=off -c max_locks_per_transaction=256" >/dev/null
    export PDVEX_TEST_SERVER="host=$server_folder user=pdvex"

    # Braces, a semicolon and an equals sign, which a connection text must quote.
    export PDVEX_TEST_SERVER_ROLE=pdvex_login
    PDVEX_TEST_SERVER_PASSWORD="p;{w}=$(od -An -N4 -tx1 /dev/urandom | tr -d ' \n')"
    export PDVEX_TEST_SERVER_PASSWORD
    "${as_owner[@]}" "$server_bin/psql" -h "$server_folder" -U pdvex -d postgres -qAt -v ON_ERROR_STOP=1 \
        -v password="$PDVEX_TEST_SERVER_PASSWORD" <<<"CREATE ROLE $PDVEX_TEST_SERVER_ROLE LOGIN PASSWORD :'password';"
}

stop_scratch_server() {
    "${as_owner[@]}" "$server_bin/pg_ctl" -D data -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$server_folder"
}

# Starts a print server of the script's own, which listens on a private socket only and is removed when the
# script ends. Its socket is left in PDVEX_TEST_PRINTERS, for CUPS_SERVER. Its one queue, pdvex-pdf, writes
# every job as a PDF file into the folder of PDVEX_TEST_PRINTED.
start_scratch_printers() {
    printers_folder=$(mktemp -d /tmp/pdvex-cups.XXXXXX)
    local folder=$printers_folder
    mkdir -p "$folder"/{conf/ppd,spool/tmp,cache,state,log,printed,pdf-spool}
    chmod 755 "$folder"
    # Filters run as lp, and must reach the spool.
    chown -R root:lp "$folder"/{spool,cache,state}
    chmod 770 "$folder"/spool{,/tmp}
    cat >"$folder/conf/cups-files.conf" <<EOF
ServerRoot $folder/conf
RequestRoot $folder/spool
TempDir $folder/spool/tmp
CacheDir $folder/cache
StateDir $folder/state
AccessLog $folder/log/access_log
ErrorLog $folder/log/error_log
PageLog $folder/log/page_log
User lp
Group lp
SystemGroup root
EOF
    cat >"$folder/conf/cupsd.conf" <<EOF
Listen $folder/cups.sock
Browsing No
WebInterface No
LogLevel warn
DefaultAuthType None
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    # The PDF backend reads its settings from the system's folder only, where a device named
    # cups-pdf:/NAME has a file of its own; this one is the run's, and goes with it.
    printers_pdf_settings=/etc/cups/cups-pdf-${folder##*/}.conf
    cat >"$printers_pdf_settings" <<EOF
Out $folder/printed
AnonDirName $folder/printed
Spool $folder/pdf-spool
Log $folder/log
Grp root
Label 1
EOF
    on_exit stop_scratch_printers

    cupsd -f -c "$folder/conf/cupsd.conf" -s "$folder/conf/cups-files.conf" &
    printers_pid=$!
    export PDVEX_TEST_PRINTERS=$folder/cups.sock PDVEX_TEST_PRINTED=$folder/printed
    local tries
    for ((tries = 0; tries < 100; ++tries)); do
        # lpstat -r succeeds either way: only its words tell.
        [[ $(CUPS_SERVER=$PDVEX_TEST_PRINTERS LC_ALL=C lpstat -r 2>/dev/null) == "scheduler is running" ]] && break
        sleep 0.1
    done
    CUPS_SERVER=$PDVEX_TEST_PRINTERS lpadmin -p pdvex-pdf -v "cups-pdf:/${folder##*/}" -E \
        -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2> >(grep -v "drivers are deprecated" >&2)
}

stop_scratch_printers() {
    kill "$printers_pid" 2>/dev/null && wait "$printers_pid" 2>/dev/null || true
    rm -f "$printers_pdf_settings"
    rm -rf "$printers_folder"
}
