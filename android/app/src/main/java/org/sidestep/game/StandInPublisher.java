package org.sidestep.game;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.Executor;

/**
 * Stands in for the publisher's advertising and analytics SDK until the real one is wired in. It
 * answers the way the desktop stand-in does: every rewarded video is watched (or refused, when set
 * so), every interstitial completes at once, analytics events are kept in memory. Answers go out on
 * the given executor (the UI thread on a phone), never inside the game's call, as a real SDK answers.
 */
public final class StandInPublisher {
    private final Executor answers;
    private volatile String videoAnswer = "1";
    private final List<String> events = new ArrayList<>();

    public StandInPublisher(Executor answers) {
        this.answers = answers;
    }

    /** "1" or "0"; anything else is sent as it is, to show how the game takes a bad answer. */
    public void setVideoAnswer(String answer) {
        videoAnswer = answer;
    }

    public void loadVideo(boolean blackAD) {
        final String answer = videoAnswer;
        answers.execute(() -> HostAnswers.Video_CallBack(answer));
    }

    public void showInterstitial() {
        answers.execute(HostAnswers::Interstitial_CallBack);
    }

    public void trackCustomEvent(String eventName, Map<String, Object> eventProperties) {
        synchronized (events) {
            events.add(eventName + " " + new java.util.TreeMap<>(eventProperties));
        }
    }

    /** Events seen so far, each as "name {key=value, ...}" with keys sorted. */
    public List<String> events() {
        synchronized (events) {
            return new ArrayList<>(events);
        }
    }
}
