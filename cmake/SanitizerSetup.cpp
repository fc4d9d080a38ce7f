// Linked into every program of a sanitizer build, to keep the habits of the system's libraries out of the reports.

extern "C" {

/// A driver that was unloaded leaves its globals behind as leaks that no name can be put to.
int dlclose(void*) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libdbus-1.so\nleak:libsrt-gnutls.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// These are not instrumented, so the sanitizer sees only half of how their threads keep in step: the sound library's
/// mixer, for one, meets a closing device through atomics of its own. It also misses that the web server closes a
/// socket, and takes the descriptor's next user for a rival of the last encrypted write.
const char* __tsan_default_suppressions() {
    return "race:_dri.so\nmutex:_dri.so\ndeadlock:_dri.so\ncalled_from_lib:libcpp-httplib.so\n"
           "race:libpulsecommon\nrace:libcrypto.so\nrace:libopenal.so\n";
}
}
