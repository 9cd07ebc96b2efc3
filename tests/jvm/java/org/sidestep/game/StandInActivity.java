package org.sidestep.game;

import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.concurrent.ConcurrentSkipListSet;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/**
 * The activity as the desktop test sees it: the same GameHost declarations as the phone's
 * GameActivity and the same StandInPublisher, with answers sent from a Java thread of its own
 * ("host-answers") as a phone's UI thread would. It records what the game called, for the test.
 */
public final class StandInActivity implements GameHost {
    private final ExecutorService answerThread = Executors.newSingleThreadExecutor(task -> {
        Thread thread = new Thread(task, "host-answers");
        thread.setDaemon(true);
        return thread;
    });
    private volatile String answeredOn = "";
    private final StandInPublisher publisher = new StandInPublisher(answer -> answerThread.execute(() -> {
        answeredOn = Thread.currentThread().getName();
        answer.run();
    }));
    private final List<String> calls = new ArrayList<>();
    private final Set<String> reached = new ConcurrentSkipListSet<>();
    private volatile String platform = "desktop";

    private void record(String method, String call) {
        reached.add(method);
        synchronized (calls) {
            calls.add(call);
        }
    }

    @Override public void loadNative(boolean blackAD) { record("loadNative", "loadNative " + blackAD); }
    @Override public void loadBanner(boolean blackAD) { record("loadBanner", "loadBanner " + blackAD); }
    @Override public void loadVideo(boolean blackAD) {
        record("loadVideo", "loadVideo " + blackAD);
        publisher.loadVideo(blackAD);
    }
    @Override public void openPolicy() { record("openPolicy", "openPolicy"); }
    @Override public void moreGame() { record("moreGame", "moreGame"); }
    @Override public void exitGame() { record("exitGame", "exitGame"); }
    @Override public String curPlatform() {
        record("curPlatform", "curPlatform");
        return platform;
    }
    @Override public void showInterstitial() {
        record("showInterstitial", "showInterstitial");
        publisher.showInterstitial();
    }
    @Override public void trackCustomEvent(String eventName, Map<String, Object> eventProperties) {
        StringBuilder typed = new StringBuilder(eventName).append(" {");
        String separator = "";
        for (Map.Entry<String, Object> entry : new TreeMap<>(eventProperties).entrySet()) {
            Object value = entry.getValue();
            typed.append(separator).append(entry.getKey()).append('=').append(value)
                 .append(':').append(value.getClass().getSimpleName());
            separator = ", ";
        }
        record("trackCustomEvent", "trackCustomEvent " + typed.append('}'));
        publisher.trackCustomEvent(eventName, eventProperties);
    }

    // What the test reads and sets.

    /** The calls since the last take, one per line. */
    public String takeCalls() {
        synchronized (calls) {
            String all = String.join("\n", calls);
            calls.clear();
            return all;
        }
    }

    /** GameHost methods the game has not called yet, space-separated: a declaration the bridge forgot. */
    public String uncalledMethods() {
        Set<String> missing = new TreeSet<>();
        for (Method method : GameHost.class.getDeclaredMethods())
            if (!reached.contains(method.getName()))
                missing.add(method.getName());
        return String.join(" ", missing);
    }

    public void setPlatform(String platform) { this.platform = platform; }
    public void setVideoAnswer(String answer) { publisher.setVideoAnswer(answer); }
    public String answeredOn() { return answeredOn; }
    public int publisherEvents() { return publisher.events().size(); }

    /** Returns once every answer sent so far has reached the native side. */
    public void awaitAnswers() throws Exception {
        answerThread.submit(() -> {}).get();
    }

    /** Many threads answering at once: thread t sends "t:0", "t:1", ... */
    public static void flood(int threads, int each) throws InterruptedException {
        Thread[] senders = new Thread[threads];
        for (int t = 0; t < threads; ++t) {
            final int index = t;
            senders[t] = new Thread(() -> {
                for (int i = 0; i < each; ++i)
                    HostAnswers.Video_CallBack(index + ":" + i);
            });
            senders[t].start();
        }
        for (Thread sender : senders)
            sender.join();
    }

    /** A completion the game never asked for, from a thread of its own. */
    public static void strayInterstitial() throws InterruptedException {
        Thread thread = new Thread(HostAnswers::Interstitial_CallBack);
        thread.start();
        thread.join();
    }
}
