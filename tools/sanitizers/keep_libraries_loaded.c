/* Preloaded into the sanitizer runs (LD_PRELOAD): shared libraries are never unloaded.
 * The GL driver is loaded at run time and unloaded again when the window closes; what it
 * still holds at exit is then reachable only from memory that is gone, and the leak
 * checker would report it as leaks from an "<unknown module>" that no suppression can name.
 * Kept loaded, the driver's memory stays reachable and nothing of ours is hidden. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
