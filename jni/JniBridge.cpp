// The Java side's view of the native library. Built only where a JDK's jni.h
// is found; every function forwards to NativeEntry.

#include <jni.h>

#include "NativeEntry.h"

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) { return nativeOnLoad(vm); }

JNIEXPORT void JNICALL Java_org_hexpuzzle_game_GameRenderer_nativeInit(JNIEnv*, jobject, jint width,
                                                                       jint height) {
  nativeInit(width, height);
}

JNIEXPORT void JNICALL Java_org_hexpuzzle_game_GameActivity_nativeDestroy(JNIEnv*, jobject) {
  nativeDestroy();
}

}  // extern "C"
