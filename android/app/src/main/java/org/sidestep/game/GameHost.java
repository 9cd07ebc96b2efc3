package org.sidestep.game;

import java.util.Map;

/**
 * What the game's native code calls on the activity, by these exact names and JNI signatures.
 * The Android activity and the desktop test's stand-in both implement it, so the two cannot drift
 * apart: a method renamed here breaks the build of both. The native side looks each method up by
 * name and signature (shown after each one); it is called on the game's thread, never the UI thread.
 */
public interface GameHost {
    /** Native advert. {@code (Z)V} */
    void loadNative(boolean blackAD);

    /** Banner advert. {@code (Z)V} */
    void loadBanner(boolean blackAD);

    /** Rewarded video; answered later through {@link HostAnswers#Video_CallBack}. {@code (Z)V} */
    void loadVideo(boolean blackAD);

    /** Privacy policy. {@code ()V} */
    void openPolicy();

    /** The more-games page. {@code ()V} */
    void moreGame();

    /** Leaves the game. {@code ()V} */
    void exitGame();

    /** Which store build this is; "oppo" changes what the game shows. {@code ()Ljava/lang/String;} */
    String curPlatform();

    /** The publisher's interstitial; completed through {@link HostAnswers#Interstitial_CallBack}. {@code ()V} */
    void showInterstitial();

    /**
     * One analytics event. Values are Integer, Long, Float, Double, Boolean or String.
     * {@code (Ljava/lang/String;Ljava/util/Map;)V}
     */
    void trackCustomEvent(String eventName, Map<String, Object> eventProperties);
}
