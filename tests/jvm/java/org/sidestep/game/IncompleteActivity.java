package org.sidestep.game;

/** An activity built against an older GameHost: some methods missing, one of a wrong shape, two that throw. */
public final class IncompleteActivity {
    public int nativeAdverts;

    public void loadNative(boolean blackAD) { ++nativeAdverts; }
    public void loadBanner(int blackAD) {}
    public void openPolicy() { throw new UnsupportedOperationException("no policy page"); }
    public String curPlatform() { throw new IllegalStateException("no platform"); }
}
