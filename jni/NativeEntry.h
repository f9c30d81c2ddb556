#pragma once

// What the Java side of the application calls, as plain functions: the JNI
// wrapper (JniBridge.cpp, built where a JDK is present) forwards to these, and
// the desktop hosts call them directly in its place.

// JNI_VERSION_1_4: the interface version the library asks for.
constexpr int kJniVersion1_4 = 0x00010004;

// The library load hook: hands the Java virtual machine to the engine's
// plug-in layer (payments). Returns kJniVersion1_4.
int nativeOnLoad(void* javaVM);

// The renderer's surface exists (width × height pixels). The first call sets
// up the view and starts the application; later calls mean the graphics
// context was re-created and everything drawn from it must be restored.
void nativeInit(int width, int height);

// The application is going away: music stops, the payment plug-in unloads.
void nativeDestroy();
