#include "tests/support/TestMain.h"
class T : public QObject { Q_OBJECT private slots: void none() {} };
TALVO_TEST_MAIN(T)
#include "test_platform.moc"
