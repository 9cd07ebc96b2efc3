package org.sidestep.game;

/**
 * The host's answers back to the game. Any Java thread may call these: the native side only queues
 * the answer, and the game takes it on its own thread at the start of its next frame. The natives are
 * registered by the game's native code when it connects to the activity; calling one before that
 * throws UnsatisfiedLinkError, which {@link StandInPublisher} never does because it answers requests.
 */
public final class HostAnswers {
    private HostAnswers() {}

    /** The rewarded video's outcome: "1" watched to the end, "0" failed or abandoned. */
    public static native void Video_CallBack(String intStr);

    /** The interstitial is over (shown or not); the game goes on from here. */
    public static native void Interstitial_CallBack();
}
