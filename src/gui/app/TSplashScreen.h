#pragma once

#include <QByteArray>
#include <QWidget>

class ClockTimer;
class QLabel;

// The logo shown for about two seconds while the launcher starts.
class TSplashScreen : public QWidget
{
    Q_OBJECT

public:
    // Builds the splash with the built-in logo, or with the given JPEG bytes.
    explicit TSplashScreen(QWidget *parent = nullptr);
    explicit TSplashScreen(const QByteArray &logoJpeg, QWidget *parent = nullptr);

    // First step of an interactive start (a QApplication must exist):
    // nothing when the preference `splashscreen` reads 1; otherwise creates
    // the splash and, unless the logo cannot be decoded, shows and paints it
    // at once and starts its timer. The splash looks after itself: once
    // shown its timer destroys it; never shown, it is destroyed when the
    // application quits.
    // Callers must not delete it; keep a QPointer to look at it later.
    static TSplashScreen *showAtStart();
    // The same with other logo bytes (tests).
    static TSplashScreen *showAtStart(const QByteArray &logoJpeg);

    // False when the preference `splashscreen` reads 1.
    static bool wanted();
    // False when the logo could not be decoded; such a splash is never shown.
    bool hasLogo() const { return m_hasLogo; }

private:
    void createControls(const QByteArray &logoJpeg);
    void FormCreate();
    void Timer1Timer();
    void centreOnScreen();

    bool m_hasLogo = false;
    // Controls, named after themselves (setObjectName) for the tests.
    QLabel *imglogo = nullptr;
    QLabel *lblabout = nullptr;
    // 2000 ms, single shot, started only when the splash is shown.
    ClockTimer *Timer1 = nullptr;
};
