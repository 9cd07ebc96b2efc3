package org.sidestep.game;

import android.app.AlertDialog;
import android.util.Log;

import org.libsdl.app.SDLActivity;

import java.util.Map;

/**
 * The game's Android host application: SDL's activity, plus the host methods the game calls
 * (GameHost) and the publisher's SDK. Until the real advertising SDK is wired in, adverts are a line
 * in logcat, the rewarded video and the interstitial are answered by StandInPublisher on the UI
 * thread exactly as the desktop stand-in answers, and the policy and more-games pages are dialogs.
 *
 * The game calls these methods on its own thread (SDL's), so anything that touches views goes
 * through runOnUiThread.
 */
public class GameActivity extends SDLActivity implements GameHost {
    private static final String TAG = "Sidestep";
    private final StandInPublisher publisher = new StandInPublisher(this::runOnUiThread);

    @Override
    protected String[] getLibraries() {
        // SDL first, then the game (libmain.so, which holds SDL_main). A library the game links
        // (SDL2_mixer, for one) goes between the two.
        return new String[] {"SDL2", "main"};
    }

    @Override public void loadNative(boolean blackAD) { Log.i(TAG, "native advert, blackAD=" + blackAD); }
    @Override public void loadBanner(boolean blackAD) { Log.i(TAG, "banner advert, blackAD=" + blackAD); }

    @Override public void loadVideo(boolean blackAD) {
        Log.i(TAG, "rewarded video, blackAD=" + blackAD);
        publisher.loadVideo(blackAD);
    }

    @Override public void openPolicy() { showPage(R.string.policy_title, R.string.policy_text); }
    @Override public void moreGame() { showPage(R.string.more_games_title, R.string.more_games_text); }

    @Override public void exitGame() { runOnUiThread(this::finish); }

    @Override public String curPlatform() { return getString(R.string.platform); }

    @Override public void showInterstitial() {
        Log.i(TAG, "interstitial");
        publisher.showInterstitial();
    }

    @Override public void trackCustomEvent(String eventName, Map<String, Object> eventProperties) {
        Log.i(TAG, "event " + eventName + " " + eventProperties);
        publisher.trackCustomEvent(eventName, eventProperties);
    }

    private void showPage(int title, int text) {
        runOnUiThread(() -> new AlertDialog.Builder(this)
            .setTitle(title)
            .setMessage(text)
            .setPositiveButton(android.R.string.ok, null)
            .show());
    }
}
